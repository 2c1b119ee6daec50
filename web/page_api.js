// The module as the page's JavaScript uses it: Module.Page, one exercise on
// a view object, and the texts every page shows (Module.errorText and the
// like). Texts cross in blocks (web/packed_texts.h): each text as its length
// in four bytes, least significant first, then its bytes in UTF-8. The
// catalogue check and the worksheet are in the tools module
// (web/tools_bindings.cpp), which a page loads when it needs them and hands
// to Page.useTools; the single-file module holds them itself.

const saltwiseEncoder = new TextEncoder();
const saltwiseDecoder = new TextDecoder();
// The views of the pages, by the number the module knows them by.
const saltwiseViews = [];

// The texts (strings or byte arrays) as a block in the module's memory,
// which the caller frees: [address, size].
function saltwisePack(texts) {
  const bytes = texts.map((text) => (text instanceof Uint8Array ? text : saltwiseEncoder.encode(String(text))));
  const size = bytes.reduce((total, text) => total + 4 + text.length, 0);
  const block = _malloc(size || 1);
  let at = block;
  for (const text of bytes) {
    for (let i = 0; i < 4; ++i) HEAPU8[at + i] = (text.length >>> (8 * i)) & 255;
    HEAPU8.set(text, at + 4);
    at += 4 + text.length;
  }
  return [block, size];
}

// The texts of a block of size bytes at block.
function saltwiseTexts(block, size) {
  const texts = [];
  const end = block + size;
  let at = block;
  while (at + 4 <= end) {
    const length = (HEAPU8[at] | (HEAPU8[at + 1] << 8) | (HEAPU8[at + 2] << 16) | (HEAPU8[at + 3] << 24)) >>> 0;
    texts.push(saltwiseDecoder.decode(HEAPU8.subarray(at + 4, at + 4 + length)));
    at += 4 + length;
  }
  return texts;
}

// The texts of a result block (its size in four bytes, then the texts), freed.
function saltwiseResult(result) {
  const size = (HEAPU8[result] | (HEAPU8[result + 1] << 8) | (HEAPU8[result + 2] << 16) | (HEAPU8[result + 3] << 24)) >>> 0;
  const texts = saltwiseTexts(result + 4, size);
  _free(result);
  return texts;
}

// The files handed to the call under way, each a Uint8Array, by their index:
// the module copies each into its own memory (web/module_texts.cpp), where
// running out of it is told in words.
let saltwiseFiles = [];

function saltwiseFileSize(index) {
  return saltwiseFiles[index] ? saltwiseFiles[index].length : 0;
}

function saltwiseFileCopy(index, to) {
  HEAPU8.set(saltwiseFiles[index], to >>> 0);
}

// Calls a function of the module with the texts as its last two arguments
// (block and size), after the numbers before them, and the files (strings
// or byte arrays) handed beside them; returns the result's texts.
function saltwiseCall(name, numbers, texts, files = []) {
  const [block, size] = saltwisePack(texts);
  saltwiseFiles = files.map((file) => (file instanceof Uint8Array ? file : saltwiseEncoder.encode(String(file))));
  try {
    return saltwiseResult(Module[name](...numbers, block, size));
  } finally {
    saltwiseFiles = [];
    _free(block);
  }
}

// Files as a call gives them, each its name then its bytes: the names and
// the bytes apart.
function saltwiseNamesAndBytes(files) {
  return [files.filter((file, i) => i % 2 === 0), files.filter((file, i) => i % 2 === 1)];
}

// The operations whose arguments are no texts: a yes or no, a row.
const saltwiseFlagOperations = ["setQuestionEnabled", "setAnswerReadOnly", "setPractiseEnabled",
  "setPractiseWeakSpotsEnabled"];

function saltwiseViewCall(page, block, size) {
  const [name, ...texts] = saltwiseTexts(block, size);
  let values = texts;
  if (saltwiseFlagOperations.includes(name)) values = [texts[0] === "1"];
  if (name === "setScoreCell") values = [Number(texts[0]), texts[1]];
  saltwiseViews[page][name](...values);
}

function saltwiseViewRead(page, block, size) {
  const [name] = saltwiseTexts(block, size);
  const [answer, answerSize] = saltwisePack([String(saltwiseViews[page][name]())]);
  const result = _malloc(4 + answerSize);
  for (let i = 0; i < 4; ++i) HEAPU8[result + i] = (answerSize >>> (8 * i)) & 255;
  HEAPU8.copyWithin(result + 4, answer, answer + answerSize);
  _free(answer);
  return result;
}

// A text every page shows, by its name.
function saltwiseText(name, ...texts) {
  return saltwiseCall("_saltwise_text", [], [name, ...texts])[0];
}

Module["errorText"] = (message) => saltwiseText("errorText", message);
Module["raisedQuestionsText"] = (entry) => saltwiseText("raisedQuestionsText", entry);
Module["spokenText"] = (text) => saltwiseText("spokenText", text);
Module["aboutTitle"] = () => saltwiseText("aboutTitle");
Module["aboutText"] = () => saltwiseText("aboutText");

// The tools, in a module that has them: the failure of reading the files
// (each a name and its bytes; "" when they were read), then saltwise-cli
// check's first error and its report of them; and the sheet of a page, with
// the opened files it is drawn from.
if (Module["_saltwise_tools"]) {
  Module["checkReport"] = (...files) => {
    const [names, bytes] = saltwiseNamesAndBytes(files);
    return saltwiseCall("_saltwise_tools", [], ["checkReport", ...names], bytes);
  };
  Module["worksheetTexts"] = (texts, files) => {
    const [names, bytes] = saltwiseNamesAndBytes(files);
    return saltwiseCall("_saltwise_tools", [], ["worksheet", ...texts, ...names], bytes);
  };
}

Module["Page"] = class {
  // view: the object with the view's operations; fragment: the address after
  // "#"; clockSeed: the seed when it gives none.
  constructor(view, fragment, clockSeed) {
    this.view = saltwiseViews.length;
    saltwiseViews.push(view);
    const [block, size] = saltwisePack([fragment]);
    try {
      this.page = Module["_saltwise_page_new"](this.view, block, size, clockSeed >>> 0);
    } finally {
      _free(block);
    }
    this.opened = [];
    this.tools = Module["checkReport"] ? Module : null;
  }

  call(...texts) {
    return saltwiseCall("_saltwise_page", [this.page], texts);
  }
  // The one text of a call, "" when it gave none (its failure was shown).
  text(...texts) {
    return this.call(...texts)[0] ?? "";
  }

  // Whether the catalogue check and the worksheet are at hand.
  hasTools() { return this.tools !== null; }
  // The tools module, loaded apart.
  useTools(tools) { this.tools = tools; }

  addressError() { return this.text("addressError"); }
  addressNotice() { return this.text("addressNotice"); }
  exerciseUnderWay() { return this.text("exerciseUnderWay") === "1"; }
  followAddress(fragment, clockSeed) { return this.text("followAddress", fragment, String(clockSeed >>> 0)); }
  loadShipped() { return this.text("loadShipped"); }
  // The failure, "" for none; saltwise-cli check's first error for files that
  // load all the same; and with either, check's report. The check runs
  // first, so that a failure to read the files into it leaves the drilled
  // catalogues as they are.
  loadCatalogues(...files) {
    if (!this.tools) throw new Error("the catalogue check is not loaded");
    const [unread, error, report] = this.tools.checkReport(...files);
    if (unread !== "") return { failure: unread, error: "", report: "" };
    const [names, bytes] = saltwiseNamesAndBytes(files);
    const failure = saltwiseCall("_saltwise_page", [this.page], ["loadCatalogues", ...names], bytes)[0] ?? "";
    if (failure === "") this.opened = files;
    const shownError = failure === "" ? error : "";
    return { failure, error: shownError, report: failure === "" && shownError === "" ? "" : report };
  }
  chooseMode(word) { this.call("chooseMode", word); }
  press() { this.call("press"); }
  practiseMistakes() { this.call("practiseMistakes"); }
  practiseWeakSpots() { this.call("practiseWeakSpots"); }
  // Options, "Second try".
  setSecondTry(on) { this.call("setSecondTry", on ? "1" : ""); }
  secondTry() { return this.text("secondTry") === "1"; }
  questionType() { return this.text("questionType"); }
  questionsEntryDefault() { return this.text("questionsEntryDefault"); }
  enterQuestions(entry) { return this.text("enterQuestions", entry); }
  // What the worksheet box offers at first; null when that failed (the
  // failure is shown).
  worksheetDefaults(ticks) {
    // Emscripten's minifier drops a destructuring of a variable: indexes here.
    const texts = this.call("worksheetDefaults", String(ticks >>> 0));
    if (texts.length === 0) return null;
    return { most: Number(texts[0]), questions: Number(texts[1]), seed: Number(texts[2]), highestSeed: Number(texts[3]),
      title: texts[4] };
  }
  // The groups of each catalogue and the topics drilled; null when that
  // failed (the failure is shown).
  topicsChoice() {
    const texts = this.call("topicsChoice");
    if (texts.length === 0) return null;
    const list = [];
    for (let i = 4; i + 1 < texts.length; i += 2) list.push({ letter: texts[i], title: texts[i + 1] });
    const split = Number(texts[3]);
    return { positive: list.slice(0, split), negative: list.slice(split), positiveChosen: texts[0], negativeChosen: texts[1],
      balance: texts[2] === "1" };
  }
  setTopics(positive, negative, balance) { this.call("setTopics", positive, negative, balance ? "1" : ""); }
  // The sheet of the worksheet box's entries, from the catalogues drilled;
  // null when reading what it is drawn from failed (the failure is shown).
  worksheet(mode, questions, seed, title) {
    if (!this.tools) throw new Error("the worksheet is not loaded");
    const state = this.call("sheetState");
    if (state.length === 0) return null;
    const files = state[0] === "opened" ? this.opened : [];
    const [message, html, about, notice, fragment, noLink, linkNote, fileName] =
      this.tools.worksheetTexts([...state, mode, questions, seed, title], files);
    return { message, html: html ?? "", about: about ?? "", notice: notice ?? "", fragment: fragment ?? "",
      noLink: noLink ?? "", linkNote: linkNote ?? "", fileName: fileName ?? "" };
  }
  // "Keep my progress": on, the stored text is the history; off, nothing is
  // read or written.
  startHistory(keep, storedText) { this.call("startHistory", keep ? "1" : "", storedText); }
  // The texts to store in the browser's storage: [{key, text}].
  historyWrites() {
    const texts = this.call("historyWrites");
    const writes = [];
    for (let i = 0; i + 1 < texts.length; i += 2) writes.push({ key: texts[i], text: texts[i + 1] });
    return writes;
  }
  // The Progress box: {notice, summary, svg, rows: [{heading} or {label, bar,
  // percent, asked}], canPractise}; null when that failed (the failure is shown).
  progress() {
    const texts = this.call("progress");
    if (texts.length === 0) return null;
    const rows = [];
    for (let i = 4; i + 4 < texts.length; i += 5) {
      rows.push(texts[i] !== "" ? { heading: texts[i] }
        : { label: texts[i + 1], bar: texts[i + 2], percent: Number(texts[i + 3]), asked: Number(texts[i + 4]) });
    }
    return { notice: texts[0], summary: texts[1], svg: texts[2], rows, canPractise: texts[3] === "1" };
  }
  forgetProgress() { return this.text("forgetProgress"); }
  // Progress, "Practise weak spots": on the weak spots the last progress showed.
  practiseProgressWeakSpots() { this.call("practiseProgressWeakSpots"); }
  delete() {
    Module["_saltwise_page_delete"](this.page);
    saltwiseViews[this.view] = null;
  }
};
