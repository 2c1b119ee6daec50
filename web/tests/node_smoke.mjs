// Runs the page's WebAssembly module under node, with a view object that keeps
// what it is told, through one question of each mode.
// Usage: node --no-experimental-fetch node_smoke.mjs PAGE_DIR
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import path from "node:path";

const require = createRequire(import.meta.url);
const pageDir = path.resolve(process.argv[2] ?? "build-web/page");
const createSaltwise = require(path.join(pageDir, "saltwise.js"));
// The catalogue check and the worksheet, which the page loads when needed.
const createSaltwiseTools = require(path.join(pageDir, "saltwise-tools.js"));

function recordingView() {
  const shown = {
    caption: "", enabled: true, focus: "", formula: "", name: "", evaluation: "",
    uName: "", uFormula: "", score: ["", "", "", ""], mode: 0, messages: [],
  };
  return {
    shown,
    questionCaption: () => shown.caption,
    setQuestionCaption: (text) => { shown.caption = text; },
    setQuestionEnabled: (enabled) => { shown.enabled = enabled; },
    focusQuestion: () => { shown.focus = "question"; },
    setFormulaText: (text) => { shown.formula = text; },
    setNameText: (text) => { shown.name = text; },
    setEvalText: (text) => { shown.evaluation = text; },
    setHintText: (text, kind) => { shown.hint = text; shown.hintKind = kind; },
    uNameText: () => shown.uName,
    setUNameText: (text) => { shown.uName = text; },
    focusUName: () => { shown.focus = "uName"; },
    uFormulaText: () => shown.uFormula,
    setUFormulaText: (text) => { shown.uFormula = text; },
    focusUFormula: () => { shown.focus = "uFormula"; },
    setScoreCell: (row, text) => { shown.score[row] = text; },
    showModeControls: (mode) => { shown.mode = mode; },
    setAnswerReadOnly: (readOnly) => { shown.readOnly = readOnly; },
    setStatusText: (text) => { shown.status = text; },
    setPractiseEnabled: (enabled) => { shown.practise = enabled; },
    setPractiseWeakSpotsEnabled: (enabled) => { shown.practiseWeakSpots = enabled; },
    showInformation: (title, text, detail) => { shown.messages.push([title, text, detail]); },
  };
}

const started = performance.now();
const Module = await createSaltwise();
const tools = await createSaltwiseTools();
const view = recordingView();
const page = new Module.Page(view, "#seed=7&mode=name&questions=10", 0);
page.useTools(tools);
assert.equal(page.addressError(), "");
assert.equal(page.loadShipped(), "");
assert.equal(view.shown.caption, "Start");
assert.equal(view.shown.mode, "name");

// Find-the-name: a formula with subscript digits is asked; a wrong name is corrected.
page.press();
assert.equal(view.shown.caption, "Answer");
assert.equal(view.shown.focus, "uName");
assert.notEqual(view.shown.formula, "");
assert.doesNotMatch(view.shown.formula, /[0-9]/, "the formula is shown with subscript digits");
view.shown.uName = "no such compound";
page.press();
assert.match(view.shown.evaluation, /^False! Correct is: \S/);
assert.notEqual(view.shown.hint, "", "a false answer has its hint");
assert.equal(view.shown.hintKind, "hint");
assert.deepEqual(view.shown.score, ["    1", "    0", "    1", "   0%"]);
assert.equal(view.shown.caption, "Question");

// Find-the-formula: a name is asked and the typed formula comes back with subscripts.
page.chooseMode("formula");
assert.equal(view.shown.mode, "formula");
assert.equal(view.shown.caption, "Start");
page.press();
assert.equal(view.shown.focus, "uFormula");
assert.notEqual(view.shown.name, "");
view.shown.uFormula = "H2O";
page.press();
assert.equal(view.shown.uFormula, "H\u2082O");

// A catalogue line the loader cannot read is reported with file and line.
const broken = page.loadCatalogues("anions.txt", "*  A\nNa        sodium\n", "cations.txt", "", "", "", "", "");
assert.match(broken.failure, /^anions\.txt:2: /);
assert.match(broken.report, /^anions\.txt:2: error: /m);
// So is a rule of an exclusions file opened with sound catalogues.
const sodium = "*  A\nNa        sodium         +1\n";
const chloride = "*  B\nCl        chloride       -1   0\n";
const rules = page.loadCatalogues("anions.txt", sodium, "cations.txt", chloride, "exclusions.txt", "#\nnever Rb with Cl\n", "", "");
assert.match(rules.failure, /^exclusions\.txt:2: /);
assert.match(rules.report, /^exclusions\.txt:2: error: "Rb" is no Symbol of anions\.txt$/m);
assert.deepEqual(page.loadCatalogues("anions.txt", sodium, "cations.txt", chloride, "", "", "", ""),
  { failure: "", error: "", report: "" });
// And a teacher's names file: a broken line is named, a sound one is read.
const names = page.loadCatalogues("anions.txt", sodium, "cations.txt", chloride, "", "", "names.txt", "nmae NaCl salt\n");
assert.match(names.failure, /^names\.txt:1: /);
assert.match(names.report, /^names\.txt:1: error: /m);
assert.deepEqual(page.loadCatalogues("anions.txt", sodium, "cations.txt", chloride, "", "", "names.txt", "name NaCl table salt\n"),
  { failure: "", error: "", report: "" });
assert.equal(Module.errorText("x"), "x.");

console.log(`node smoke: module ready and two questions asked in ${(performance.now() - started).toFixed(0)} ms`);
