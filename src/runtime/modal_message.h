#pragma once

#include <string>

namespace robotsim {

// A modal message box with one OK button: Show returns once the user has closed it.
class ModalMessage {
  public:
    virtual ~ModalMessage() = default;
    virtual void Show(const std::string& text) = 0;
};

}  // namespace robotsim
