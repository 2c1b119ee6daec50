// The page: shows what the engine's view is told and passes on what the learner
// types and presses. The exercise itself (the cycle, the judging, the score)
// runs in the WebAssembly module; nothing of it is repeated here. Every text
// from the engine or a catalogue is inserted as text, never as markup.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const bt = $("btQuestion");
  const edUName = $("edUName");
  const edUFormula = $("edUFormula");
  const scoreCells = Array.from($("sgEval").querySelectorAll("td"));

  // A modal box; resolves with the value of the button that closed it
  // ("cancel" for Escape).
  function showModal(dialog) {
    return new Promise((resolve) => {
      dialog.returnValue = "cancel";
      dialog.addEventListener("close", () => resolve(dialog.returnValue), { once: true });
      dialog.showModal();
    });
  }

  // On a narrow screen the menu folds under its Menu button; these unfold
  // and fold it. On a wide one it is always shown and the button is not.
  const menuToggle = $("menuToggle");
  function foldMenu(folded) {
    menuToggle.setAttribute("aria-expanded", String(!folded));
    $("menu").classList.toggle("open", !folded);
  }

  // The focus after a box: where it was, unless that control is now disabled;
  // a menu item is shown first when the menu is folded.
  function refocus(element) {
    if (!element || element.disabled || element.hidden) {
      element = bt.disabled ? $(page.questionType() === "name" ? "mFileName" : "mFileFormula") : bt;
    }
    if (element.closest("#menu")) foldMenu(false);
    element.focus();
  }

  async function showMessage(dialog, textElement, text, before = document.activeElement) {
    textElement.textContent = text;
    await showModal(dialog);
    refocus(before);
  }

  // The error box; report, when there is one, is shown under the message.
  function showError(text, report = "") {
    $("errorDetail").textContent = report;
    $("errorReport").hidden = report === "";
    return showMessage($("dlgError"), $("errorText"), text);
  }

  // A text shown as it stands and, where its spoken form differs (a formula
  // spelt for speech), read by screen readers in that form instead.
  function showText(element, text, spoken = text) {
    if (spoken === text) {
      element.textContent = text;
      return;
    }
    const seen = document.createElement("span");
    seen.className = "seen";
    seen.setAttribute("aria-hidden", "true");
    seen.textContent = text;
    const heard = document.createElement("span");
    heard.className = "spoken";
    heard.textContent = spoken;
    element.replaceChildren(seen, heard);
  }

  // The exercise view, one method for each view operation of the engine.
  const view = {
    questionCaption: () => bt.textContent,
    setQuestionCaption: (caption) => { bt.textContent = caption; },
    setQuestionEnabled: (enabled) => { bt.disabled = !enabled; },
    focusQuestion: () => bt.focus(),
    setFormulaText: (text, spoken) => showText($("edFormula"), text, spoken),
    setNameText: (text, spoken) => showText($("edName"), text, spoken),
    setEvalText: (text, spoken) => showText($("edEval"), text, spoken),
    // kind: "hint" after a false answer, "note" after an answer accepted in
    // another form.
    setHintText: (text, kind, spoken) => {
      $("hintKind").textContent = kind === "note" ? "Note: " : "Hint: ";
      showText($("edHint"), text, spoken);
      $("laHint").dataset.kind = kind;
      $("laHint").hidden = text === "";
    },
    uNameText: () => edUName.value,
    setUNameText: (text) => { edUName.value = text; },
    focusUName: () => edUName.focus(),
    uFormulaText: () => edUFormula.value,
    setUFormulaText: (text) => { edUFormula.value = text; },
    focusUFormula: () => edUFormula.focus(),
    setScoreCell: (row, text) => { if (scoreCells[row]) scoreCells[row].textContent = text; },
    showModeControls: (questionType) => {
      const nameMode = questionType === "name";
      $("rowFormula").hidden = !nameMode;
      $("rowName").hidden = nameMode;
      edUName.hidden = !nameMode;
      edUFormula.hidden = nameMode;
      $("laAnswer").htmlFor = nameMode ? "edUName" : "edUFormula";
      $("mFileName").setAttribute("aria-pressed", String(nameMode));
      $("mFileFormula").setAttribute("aria-pressed", String(!nameMode));
    },
    setAnswerReadOnly: (readOnly) => {
      edUName.readOnly = readOnly;
      edUFormula.readOnly = readOnly;
    },
    setStatusText: (text) => { $("status").textContent = text; },
    setPractiseEnabled: (enabled) => { $("mFilePractise").disabled = !enabled; },
    setPractiseWeakSpotsEnabled: (enabled) => { $("mFilePractiseWeak").disabled = !enabled; },
    showInformation: (title, text, detail = "", detailSpoken = detail) => {
      informationQueue.push({ title, text, detail, detailSpoken });
      if (informationQueue.length === 1) showNextInformation();
    },
    // A call into the engine failed: its message, in the engine's words.
    showError: (text) => { showError(text); },
  };

  // The engine may tell two things at once (the end of an exercise, and that
  // the stored progress could not be read): each is shown in turn, none is
  // written over another in the open box.
  const informationQueue = [];
  async function showNextInformation() {
    const { title, text, detail, detailSpoken } = informationQueue[0];
    $("informationTitle").textContent = title;
    showText($("informationDetail"), detail, detailSpoken);
    $("informationDetail").hidden = detail === "";
    // The engine goes on (and disables the button at the end of an
    // exercise) while the box is open; the focus then goes to the button,
    // or to the mode that starts the next exercise.
    await showMessage($("dlgInformation"), $("informationText"), text, null);
    informationQueue.shift();
    if (informationQueue.length > 0) showNextInformation();
  }

  let page = null;

  // The engine's second part (judging, hints, the end of an exercise,
  // progress) is fetched in the background once the first question is shown,
  // or a little after the start when none is asked; an answer given before it
  // has come waits for it.
  let deferred = null;
  function loadDeferred() {
    deferred ??= Module.loadDeferred ? Module.loadDeferred() : Promise.resolve();
    return deferred;
  }
  let questionAsked = false;
  function press() {
    if (document.body.dataset.waiting) return;
    if (questionAsked && Module.hasDeferred && !Module.hasDeferred()) {
      // The wait is said to assistive technology; a press meanwhile is
      // dropped, as on a busy button.
      document.body.dataset.waiting = "true";
      $("exercise").setAttribute("aria-busy", "true");
      loadDeferred().then(() => {
        delete document.body.dataset.waiting;
        $("exercise").removeAttribute("aria-busy");
        tellIfDeferredMissing(pressNow);
      });
      return;
    }
    pressNow();
  }
  function pressNow() {
    page.press();
    if (!questionAsked) {
      questionAsked = true;
      setTimeout(loadDeferred, 50);
    }
  }

  function chooseMode(questionType) {
    page.chooseMode(questionType);
    bt.focus();
  }

  async function numberOfQuestions() {
    const before = document.activeElement;
    const entry = $("questionsEntry");
    const preset = page.questionsEntryDefault();
    entry.value = preset;
    const closedBy = await showModal($("dlgQuestions"));
    const entered = closedBy === "ok" ? entry.value : preset;
    const error = page.enterQuestions(entered);
    const raised = error ? "" : Module.raisedQuestionsText(entered);
    if (error) {
      await showError(error);
    } else if (raised) {
      await showError(raised);
    }
    refocus(before);
  }

  // Options, "Topics...": a checkbox per group of each catalogue, by its
  // title; OK only while each catalogue has one checked.
  async function topics() {
    const before = document.activeElement;
    const choice = page.topicsChoice();
    if (!choice) return;
    const sides = [
      { box: $("topicsPositive"), groups: choice.positive, chosen: choice.positiveChosen },
      { box: $("topicsNegative"), groups: choice.negative, chosen: choice.negativeChosen },
    ];
    const checks = sides.map(({ box, groups, chosen }) => {
      box.querySelectorAll("label").forEach((label) => label.remove());
      return groups.map((group) => {
        const label = document.createElement("label");
        const check = document.createElement("input");
        check.type = "checkbox";
        check.checked = chosen === "" || chosen.includes(group.letter);
        label.append(check, " " + group.letter + "  " + group.title);
        box.append(label);
        return check;
      });
    });
    const update = () => {
      const lacking = checks.some((side) => side.length > 0 && !side.some((c) => c.checked));
      $("topicsNeeded").hidden = !lacking;
      $("topicsOk").disabled = lacking;
    };
    checks.flat().forEach((check) => check.addEventListener("change", update));
    $("topicsBalance").checked = choice.balance;
    update();
    const first = checks.flat()[0];
    const shown = showModal($("dlgTopics"));
    if (first) first.focus();
    const closedBy = await shown;
    if (closedBy === "ok" && $("topicsOk").disabled === false) {
      const indexes = (side) => side.every((c) => c.checked) ? ""
        : side.map((c, i) => (c.checked ? String(i) : "")).filter((i) => i !== "").join(",");
      page.setTopics(indexes(checks[0]), indexes(checks[1]), $("topicsBalance").checked);
    }
    refocus(before);
  }

  function readBytes(file) {
    return new Promise((resolve, reject) => {
      const reader = new FileReader();
      reader.onload = () => resolve(new Uint8Array(reader.result));
      reader.onerror = () => reject(reader.error);
      reader.readAsArrayBuffer(file);
    });
  }

  // The frames are made when first needed: each is a document of its own,
  // which the first question would otherwise wait for. The sheet's frame is
  // only printed from, never shown.
  function sheetFrame() {
    let frame = $("sheetFrame");
    if (!frame) {
      frame = document.createElement("iframe");
      frame.id = "sheetFrame";
      frame.title = "Worksheet to print";
      frame.tabIndex = -1;
      frame.setAttribute("aria-hidden", "true");
      frame.setAttribute("sandbox", "allow-same-origin allow-modals");
      document.body.append(frame);
    }
    return frame;
  }

  function helpFrame() {
    let frame = $("helpFrame");
    if (!frame) {
      frame = document.createElement("iframe");
      frame.id = "helpFrame";
      frame.title = "Help text";
      frame.src = "help.html";
      $("helpTitle").after(frame);
    }
    return frame;
  }

  // File, "Worksheet...": the box's entries, then the sheet to print or save
  // and the link that gives the class the same exercise. The engine reads the
  // entries and draws the sheet; the sheet is shown only in the print frame
  // and as a file.
  let sheetAddress = "";
  async function worksheet() {
    const before = document.activeElement;
    const defaults = page.worksheetDefaults(Date.now() >>> 0);
    if (!defaults) return;
    $("wsQuestions").max = String(defaults.most);
    $("wsQuestions").value = String(defaults.questions);
    $("wsSeed").max = String(defaults.highestSeed);
    $("wsSeed").value = String(defaults.seed);
    $("wsTitle").value = defaults.title;
    // The sheet's module loads while the box is filled in.
    loadTools().catch(() => {});
    if ((await showModal($("dlgWorksheet"))) !== "ok") {
      refocus(before);
      return;
    }
    try {
      await loadTools();
    } catch (error) {
      await showError(String(error));
      refocus(before);
      return;
    }
    const sheet = page.worksheet($("wsMode").value, $("wsQuestions").value, $("wsSeed").value,
      $("wsTitle").value);
    if (!sheet) {
      refocus(before);
      return;
    }
    if (sheet.message) {
      await showError(sheet.message);
      refocus(before);
      return;
    }
    if (sheetAddress) URL.revokeObjectURL(sheetAddress);
    sheetAddress = URL.createObjectURL(new Blob([sheet.html], { type: "text/html;charset=utf-8" }));
    sheetFrame().srcdoc = sheet.html;
    $("sheetSave").href = sheetAddress;
    $("sheetSave").download = sheet.fileName;
    $("sheetAbout").textContent = sheet.about;
    $("sheetNotice").textContent = sheet.notice;
    $("sheetNotice").hidden = sheet.notice === "";
    const link = new URL(location.href);
    link.hash = sheet.fragment;
    $("sheetLink").href = link.href;
    $("sheetLink").textContent = link.href;
    $("sheetLinkRow").hidden = sheet.fragment === "";
    $("sheetLinkNote").textContent = sheet.linkNote;
    $("sheetLinkNote").hidden = sheet.linkNote === "";
    $("sheetCopied").textContent = "";
    $("sheetNoLink").textContent = sheet.noLink;
    $("sheetNoLink").hidden = sheet.noLink === "";
    await showModal($("dlgSheet"));
    refocus(before);
  }

  // The link to the clipboard where the browser allows it; otherwise it is
  // selected, ready to be copied by hand.
  async function copySheetLink() {
    const link = $("sheetLink");
    try {
      await navigator.clipboard.writeText(link.href);
      $("sheetCopied").textContent = "Copied.";
    } catch {
      const range = document.createRange();
      range.selectNodeContents(link);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
      $("sheetCopied").textContent = "Selected: copy it with Ctrl+C.";
    }
  }

  function printSheet() {
    const frame = $("sheetFrame");
    frame.contentWindow.focus();
    frame.contentWindow.print();
  }

  // The opened files read and handed to the engine: the failure ("" for none)
  // and, with a failure, saltwise-cli check's report of the files.
  async function loadOpened(positiveIonsFile, negativeIonsFile, exclusionsFile, namesFile) {
    try {
      const noFile = Promise.resolve(new Uint8Array(0));
      const [positiveIonBytes, negativeIonBytes, exclusionBytes, nameBytes] = await Promise.all([
        readBytes(positiveIonsFile), readBytes(negativeIonsFile), exclusionsFile ? readBytes(exclusionsFile) : noFile,
        namesFile ? readBytes(namesFile) : noFile,
      ]);
      await loadTools();
      return page.loadCatalogues(positiveIonsFile.name, positiveIonBytes, negativeIonsFile.name, negativeIonBytes,
        exclusionsFile ? exclusionsFile.name : "", exclusionBytes, namesFile ? namesFile.name : "", nameBytes);
    } catch (error) {
      return { failure: String(error), report: "" };
    }
  }

  // File, "Open catalogues...": both catalogues and, when they are chosen, the
  // exclusions file and the teacher's names, read on this device; or the page's own catalogues again.
  // The choice is cleared afterwards, so that the next opening reads the files
  // as they are then. The exercise is marked busy from the box's opening until
  // the outcome is known.
  async function openCatalogues() {
    const before = document.activeElement;
    const exercise = $("exercise");
    exercise.setAttribute("aria-busy", "true");
    // The check's module loads while the files are chosen.
    loadTools().catch(() => {});
    const closedBy = await showModal($("dlgOpen"));
    const positiveIonsFile = $("openPositiveIons").files[0];
    const negativeIonsFile = $("openNegativeIons").files[0];
    const exclusionsFile = $("openExclusions").files[0];
    const namesFile = $("openNames").files[0];
    $("dlgOpen").querySelector("form").reset();
    let outcome = { failure: "", report: "" };
    if (closedBy === "shipped") {
      outcome.failure = page.loadShipped();
    } else if (closedBy !== "ok") {
      outcome = null;
    } else if (!positiveIonsFile || !negativeIonsFile) {
      outcome.failure = "Choose both catalogues: anions.txt and cations.txt";
    } else {
      outcome = await loadOpened(positiveIonsFile, negativeIonsFile, exclusionsFile, namesFile);
    }
    exercise.removeAttribute("aria-busy");
    if (outcome && outcome.failure) {
      await showError(Module.errorText(outcome.failure), outcome.report);
    } else if (outcome && outcome.error) {
      await showError("The catalogues are open, but saltwise-cli check finds errors in them. The first: " +
        Module.errorText(outcome.error), outcome.report);
    }
    if (outcome && outcome.failure === "") {
      bt.focus();
    } else {
      refocus(before);
    }
  }

  // The help text is a page of its own, loaded when Help is first opened.
  async function showHelp() {
    const before = document.activeElement;
    helpFrame();
    await showModal($("dlgHelp"));
    refocus(before);
  }

  function showAbout() {
    $("informationTitle").textContent = Module.aboutTitle();
    $("informationDetail").hidden = true;
    return showMessage($("dlgInformation"), $("informationText"), Module.aboutText());
  }

  // The page follows its address: a changed "#..." (typed, or a worksheet's
  // link followed in this tab) starts the exercise it names, after asking when
  // one is under way. Declined, the address goes back to the exercise shown.
  let followedHash = location.hash;
  function showAddressError(error) {
    const notice = error ? "" : page.addressNotice();
    const text = error ? "This link's settings were not used: " + error : notice;
    $("addressError").textContent = text;
    $("addressError").hidden = !text;
  }

  async function followAddress() {
    const wanted = location.hash;
    if (wanted === followedHash) return;
    const open = Array.from(document.querySelectorAll("dialog[open]"));
    for (const dialog of open) dialog.close("cancel");
    // The boxes' own endings (their refocusing) run before the question.
    if (open.length) await new Promise((resolve) => setTimeout(resolve, 0));
    if (page.exerciseUnderWay() && (await showModal($("dlgFollow"))) !== "ok") {
      history.replaceState(null, "", followedHash || location.pathname + location.search);
      refocus(null);
      return;
    }
    followedHash = wanted;
    showAddressError(page.followAddress(wanted, Date.now() >>> 0));
    bt.focus();
  }

  let Module = null;

  // The history lives in this browser's storage only; the engine reads and
  // writes its text, the page only fetches and stores it.
  const keepKey = "saltwise-keep-progress";
  function stored(key) {
    try { return window.localStorage.getItem(key); } catch (error) { return null; }
  }
  function store(key, text) {
    try { window.localStorage.setItem(key, text); } catch (error) { /* storage refused */ }
  }
  function startHistory() {
    const keep = stored(keepKey) !== "off";
    $("mOptionsKeepProgress").checked = keep;
    $("mFileProgress").disabled = !keep;
    page.startHistory(keep, keep ? (stored("saltwise-history") ?? "") : "");
  }
  function keepProgressChanged() {
    store(keepKey, $("mOptionsKeepProgress").checked ? "on" : "off");
    startHistory();
  }
  function storeHistory() {
    for (const write of page.historyWrites()) store(write.key, write.text);
  }
  function showProgressOf(progress) {
    $("progressNotice").textContent = progress.notice;
    $("progressNotice").hidden = progress.notice === "";
    $("progressChart").innerHTML = progress.svg;  // the engine's own SVG, no catalogue text
    $("progressSummary").textContent = progress.summary;
    const body = $("progressTable").tBodies[0];
    body.replaceChildren();
    for (const row of progress.rows) {
      const line = body.insertRow();
      if (row.heading !== undefined) {
        const cell = line.insertCell();
        cell.colSpan = 3;
        cell.className = "heading";
        cell.textContent = row.heading;
        continue;
      }
      line.insertCell().textContent = row.label;
      const bar = line.insertCell();
      bar.className = "bar";
      // The bar of # and - is for the eye; a screen reader reads the percent.
      showText(bar, row.bar, `${row.percent}%`);
      line.insertCell().textContent = String(row.asked);
    }
    $("progressPractise").disabled = !progress.canPractise;
    $("progressForget").disabled = progress.rows.length === 0;
  }
  // File, "Progress...": closed, the focus goes back where it was; after
  // "Practise weak spots" it stays where the round's first question put it
  // (the answer box).
  async function showProgress() {
    const before = document.activeElement;
    const progress = page.progress();
    if (!progress) return;
    showProgressOf(progress);
    storeHistory();
    const closedBy = await showModal($("progressDialog"));
    if (closedBy !== "practise") refocus(before);
  }
  function forgetProgress() {
    if (!window.confirm("Forget every exercise kept? This cannot be undone.")) return;
    const notice = page.forgetProgress();
    storeHistory();
    const progress = page.progress();
    if (!progress) return;
    if (notice !== "") progress.notice = notice;
    showProgressOf(progress);
    // The Forget button is now disabled, and would drop the focus out of the box.
    if (document.activeElement.disabled || !$("progressDialog").contains(document.activeElement)) {
      $("progressClose").focus();
    }
  }

  function start(module) {
    Module = module;
    // For the browser tests, which ask the engine for spoken forms.
    window.saltwiseModule = module;
    const seed = Date.now() >>> 0;
    page = new Module.Page(view, location.hash, seed);
    // The link's topics are read with the catalogues.
    const failure = page.loadShipped();
    showAddressError(page.addressError());
    $("loading").hidden = true;
    $("exercise").hidden = false;
    if (failure) {
      showError(Module.errorText(failure));
    }
    bt.addEventListener("click", press);
    for (const input of [edUName, edUFormula]) {
      input.addEventListener("keydown", (event) => {
        if (event.key === "Enter" && !event.isComposing) {
          event.preventDefault();
          if (!bt.disabled) press();
        }
      });
    }
    startHistory();
    $("mFileProgress").addEventListener("click", showProgress);
    $("mOptionsKeepProgress").addEventListener("change", keepProgressChanged);
    $("progressForget").addEventListener("click", forgetProgress);
    $("progressPractise").addEventListener("click", () => {
      $("progressDialog").close("practise");
      page.practiseProgressWeakSpots();
      storeHistory();
    });
    // Every exercise that ends may have added to the history.
    document.addEventListener("click", storeHistory);
    document.addEventListener("keyup", storeHistory);
    $("mFileName").addEventListener("click", () => chooseMode("name"));
    $("mFileFormula").addEventListener("click", () => chooseMode("formula"));
    $("mFilePractise").addEventListener("click", () => page.practiseMistakes());
    $("mFilePractiseWeak").addEventListener("click", () => page.practiseWeakSpots());
    // A browser may bring back a box's check on a reload; the option starts
    // as the exercise has it.
    $("mOptionsSecondTry").checked = page.secondTry();
    $("mOptionsSecondTry").addEventListener("change",
      () => page.setSecondTry($("mOptionsSecondTry").checked));
    $("mFileWorksheet").addEventListener("click", worksheet);
    $("sheetPrint").addEventListener("click", printSheet);
    $("sheetCopy").addEventListener("click", copySheetLink);
    $("mFileOpen").addEventListener("click", openCatalogues);
    $("mOptionsQuestions").addEventListener("click", numberOfQuestions);
    $("mOptionsTopics").addEventListener("click", topics);
    $("mHelpHelp").addEventListener("click", showHelp);
    $("mHelpAbout").addEventListener("click", showAbout);
    menuToggle.addEventListener("click", () => foldMenu(menuToggle.getAttribute("aria-expanded") === "true"));
    // A folded menu folds again once an item is chosen, and on Escape.
    $("menu").addEventListener("click", (event) => {
      if (event.target.closest("button")) foldMenu(true);
    });
    $("menu").addEventListener("keydown", (event) => {
      if (event.key === "Escape" && $("menu").classList.contains("open")) {
        foldMenu(true);
        menuToggle.focus();
      }
    });
    window.addEventListener("hashchange", followAddress);
    bt.focus();
    document.body.dataset.ready = "true";
    setTimeout(loadDeferred, 3000);
  }

  // A script of the page, and the module its factory makes.
  function loadModule(source, factory) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = source;
      script.onload = () => window[factory]().then(resolve, reject);
      script.onerror = () => reject(new Error(source + " is missing"));
      document.head.append(script);
    });
  }

  // The catalogue check and the worksheet, loaded the first time the page
  // needs them (the single-file module holds them already).
  let toolsLoading = null;
  function loadTools() {
    if (page.hasTools()) return Promise.resolve();
    toolsLoading ??= loadModule("saltwise-tools.js", "createSaltwiseTools");
    return toolsLoading.then((tools) => page.useTools(tools), (error) => {
      toolsLoading = null;
      throw error;
    });
  }

  // The part of the engine fetched after the first question may fail to come
  // (offline before the page was kept): the engine's call stops there, and
  // only a reload brings the part.
  function isDeferredMissing(error) {
    return Boolean(Module?.DeferredMissing) && error instanceof Module.DeferredMissing;
  }
  function showDeferredMissing(error) {
    showError(`The page could not go on: ${error.message}. Check the connection and reload the page.`);
  }
  function tellIfDeferredMissing(call) {
    try {
      call();
    } catch (error) {
      if (!isDeferredMissing(error)) throw error;
      showDeferredMissing(error);
    }
  }
  window.addEventListener("error", (event) => {
    if (!isDeferredMissing(event.error)) return;
    event.preventDefault();
    showDeferredMissing(event.error);
  });

  window.saltwiseEngine.then(start, (error) => {
    $("loading").textContent = "The exercise could not be loaded: " + error;
  });

  // Offline use once loaded; a service worker needs http(s), so a page opened
  // from a folder as file:// simply runs without one.
  // It is registered once the page has settled: its first download of every
  // file would otherwise hold up the first question.
  if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
    const register = () => setTimeout(() => navigator.serviceWorker.register("sw.js").catch(() => {}), 1000);
    if (document.readyState === "complete") register();
    else window.addEventListener("load", register, { once: true });
  }
})();
