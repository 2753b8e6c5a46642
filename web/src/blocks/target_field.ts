// A jump's target: a slot chosen from the program's slots, -1 to halt, or "tap the block"
// for the target chosen by a tap on its block. The field shows where the jump leads, "→ 09",
// and a target that no line fills is marked, for the checker's words on the block.
import * as Blockly from "blockly/core";
import { Tr } from "../page_text.js";

// What a target field needs of the view it is in.
export interface TargetChoices {
    Slots(): [string, string][]; // each filled slot's label and value, in the program's order
    IsFilled(target: number): boolean;
    Pick(field: TargetField): void; // the next tap on a block chooses this target
    Confirm(field: TargetField): void; // the target it has chosen again, which changes nothing
}

const kPick = "pick";
const choicesOf = new WeakMap<Blockly.Workspace, TargetChoices>();

export function UseTargetChoices(workspace: Blockly.Workspace, choices: TargetChoices): void {
    choicesOf.set(workspace, choices);
}

// A target as a line writes it: "09", "-1", "100".
export function TargetText(target: number): string {
    return target < 0 ? String(target) : String(target).padStart(2, "0");
}

export class TargetField extends Blockly.FieldDropdown {
    constructor(target = 0) {
        super(Blockly.Field.SKIP_SETUP);
        this.menuGenerator_ = () => this.Options();
        this.setValue(String(target));
    }

    Target(): number {
        return Number(this.getValue());
    }

    private Choices(): TargetChoices | undefined {
        const workspace = this.getSourceBlock()?.workspace;
        return workspace ? choicesOf.get(workspace) : undefined;
    }

    private Options(): Blockly.MenuOption[] {
        const value = this.getValue() ?? "0";
        const choices = this.Choices();
        const options: [string, string][] = [...(choices?.Slots() ?? [])];
        if (!options.some(([, slot]) => slot === value) && value !== "-1")
            options.push([this.Shown(Number(value)), value]);
        options.push([Tr("-1 halts the program"), "-1"]);
        if (choices) options.push([Tr("Tap the block to jump to"), kPick]);
        return options;
    }

    private Shown(target: number): string {
        const filled = target === -1 || (this.Choices()?.IsFilled(target) ?? true);
        return `→ ${TargetText(target)}${filled ? "" : " ⚠"}`;
    }

    protected override doClassValidation_(value?: string): string | null {
        return value !== undefined && /^-?\d+$/.test(value) ? value : null;
    }

    protected override onItemSelected_(menu: Blockly.Menu, item: Blockly.MenuItem): void {
        if (item.getValue() === kPick) this.Choices()?.Pick(this);
        else if (item.getValue() === this.getValue()) this.Choices()?.Confirm(this);
        else super.onItemSelected_(menu, item);
    }

    protected override getText_(): string {
        return this.Shown(this.Target());
    }

    // What a screen reader says is what the field shows, whatever the list offers.
    override getAriaValue(): string {
        return this.Shown(this.Target());
    }
}
