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

// Calls a function of the module with the texts as its last two arguments
// (block and size), after the numbers before them; returns the result's texts.
function saltwiseCall(name, numbers, texts) {
  const [block, size] = saltwisePack(texts);
  try {
    return saltwiseResult(Module[name](...numbers, block, size));
  } finally {
    _free(block);
  }
}

// The operations whose arguments are no texts: a yes or no, a row.
const saltwiseFlagOperations = ["setQuestionEnabled", "setAnswerReadOnly", "setPractiseEnabled"];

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

// The tools, in a module that has them: saltwise-cli check's first error and
// report of the files (each a name and its bytes), and the sheet of a page.
if (Module["_saltwise_tools"]) {
  Module["checkReport"] = (...files) => saltwiseCall("_saltwise_tools", [], ["checkReport", ...files]);
  Module["worksheetTexts"] = (texts) => saltwiseCall("_saltwise_tools", [], ["worksheet", ...texts]);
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

  // Whether the catalogue check and the worksheet are at hand.
  hasTools() { return this.tools !== null; }
  // The tools module, loaded apart.
  useTools(tools) { this.tools = tools; }

  addressError() { return this.call("addressError")[0]; }
  addressNotice() { return this.call("addressNotice")[0]; }
  exerciseUnderWay() { return this.call("exerciseUnderWay")[0] === "1"; }
  followAddress(fragment, clockSeed) { return this.call("followAddress", fragment, String(clockSeed >>> 0))[0]; }
  loadShipped() { return this.call("loadShipped")[0]; }
  // The failure, "" for none; saltwise-cli check's first error for files that
  // load all the same; and with either, check's report.
  loadCatalogues(...files) {
    if (!this.tools) throw new Error("the catalogue check is not loaded");
    const failure = this.call("loadCatalogues", ...files)[0];
    if (failure === "") this.opened = files;
    const [error, report] = this.tools.checkReport(...files);
    const shownError = failure === "" ? error : "";
    return { failure, error: shownError, report: failure === "" && shownError === "" ? "" : report };
  }
  chooseMode(word) { this.call("chooseMode", word); }
  press() { this.call("press"); }
  practiseMistakes() { this.call("practiseMistakes"); }
  questionType() { return this.call("questionType")[0]; }
  questionsEntryDefault() { return this.call("questionsEntryDefault")[0]; }
  enterQuestions(entry) { return this.call("enterQuestions", entry)[0]; }
  worksheetDefaults(ticks) {
    const [most, questions, seed, highestSeed, title] = this.call("worksheetDefaults", String(ticks >>> 0));
    return { most: Number(most), questions: Number(questions), seed: Number(seed), highestSeed: Number(highestSeed), title };
  }
  topicsChoice() {
    const [positiveChosen, negativeChosen, balance, positiveCount, ...groups] = this.call("topicsChoice");
    const list = [];
    for (let i = 0; i + 1 < groups.length; i += 2) list.push({ letter: groups[i], title: groups[i + 1] });
    const split = Number(positiveCount);
    return { positive: list.slice(0, split), negative: list.slice(split), positiveChosen, negativeChosen, balance: balance === "1" };
  }
  setTopics(positive, negative, balance) { this.call("setTopics", positive, negative, balance ? "1" : ""); }
  // The sheet of the worksheet box's entries, from the catalogues drilled.
  worksheet(mode, questions, seed, title) {
    if (!this.tools) throw new Error("the worksheet is not loaded");
    const state = this.call("sheetState");
    const files = state[0] === "opened" ? this.opened : [];
    const [message, html, about, notice, fragment, noLink, linkNote, fileName] =
      this.tools.worksheetTexts([...state, mode, questions, seed, title, ...files]);
    return { message, html: html ?? "", about: about ?? "", notice: notice ?? "", fragment: fragment ?? "",
      noLink: noLink ?? "", linkNote: linkNote ?? "", fileName: fileName ?? "" };
  }
  delete() {
    Module["_saltwise_page_delete"](this.page);
    saltwiseViews[this.view] = null;
  }
};
