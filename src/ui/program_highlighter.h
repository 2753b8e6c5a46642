#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace robotsim {

// The colours of a program's text: the slot numbers, the instruction names, the targets and
// the names that are no instruction each in a colour of their own, dark enough to read on the
// running, failing and breakpoint tints, and told apart by more than hue for readers who see
// colours otherwise: the instruction names are bold, the unknown ones italic.
class ProgramHighlighter final : public QSyntaxHighlighter {
  public:
    static inline const QColor kSlotColor{0x5F, 0x5F, 0x5F};
    static inline const QColor kNameColor{0x00, 0x4C, 0x99};
    static inline const QColor kTargetColor{0x00, 0x6B, 0x50};
    static inline const QColor kUnknownColor{0x9C, 0x2F, 0x00};

    explicit ProgramHighlighter(QTextDocument* document);

  protected:
    void highlightBlock(const QString& text) override;
};

}  // namespace robotsim
