// Blockly's zelos renderer, made for fingers: every field one taps is 44 px high or more, and
// rows of words alone are tight.
import * as Blockly from "blockly/core";
import { kTouchSize } from "./line_fields.js";

export const kTouchRenderer = "robotsim_touch";

class TouchConstants extends Blockly.zelos.ConstantProvider {
    constructor() {
        super();
        // A row of words alone (a raw line's reason) takes no finger; its fields' rows do.
        this.DUMMY_INPUT_MIN_HEIGHT = 5 * this.GRID_UNIT;
    }

    override setFontConstants_(theme: Blockly.Theme): void {
        super.setFontConstants_(theme);
        this.FIELD_BORDER_RECT_HEIGHT = Math.max(this.FIELD_BORDER_RECT_HEIGHT, kTouchSize);
        this.FIELD_DROPDOWN_BORDER_RECT_HEIGHT = this.FIELD_BORDER_RECT_HEIGHT;
        this.FIELD_BORDER_RECT_X_PADDING = Math.max(this.FIELD_BORDER_RECT_X_PADDING, 12);
    }
}

class TouchRenderer extends Blockly.zelos.Renderer {
    protected override makeConstants_(): Blockly.zelos.ConstantProvider {
        return new TouchConstants();
    }
}

export function RegisterTouchRenderer(): void {
    if (!Blockly.registry.hasItem(Blockly.registry.Type.RENDERER, kTouchRenderer))
        Blockly.blockRendering.register(kTouchRenderer, TouchRenderer);
}
