// The weak spots of an exercise in headless chromium: the end box's detail,
// File, "Practise weak spots", Options, "Second try", and Progress, "Practise
// weak spots". Every run is compared with saltwise-cli drill for the same seed
// and the same answers. Run as browser.test.mjs is.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  drillOutput, drillQuestions, launchBrowser, openPage, press, readPage, servePage, settle, typeAndEnter,
} from "./harness.mjs";

let server;
let browser;

before(async () => {
  server = await servePage();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Exercises of seed 4 with false answers of known kinds, by question: the
// Roman numeral left out and a wrong ending for names; the parentheses left
// out and charges that do not cancel for formulas.
const exercises = [
  {
    mode: "name",
    wrong: new Map([[0, "rubidium sulfite"], [2, "mercury chloride"], [3, "silver bromite"], [7, "manganese acetate"]]),
    kinds: ["Roman numeral: 2", "ending (-ide, -ite, -ate): 2"],
  },
  {
    mode: "formula",
    wrong: new Map([[0, "RbSO4"], [2, "Al2SO43"], [3, "SrNO22"]]),
    kinds: ["parentheses: 2", "balancing the charges: 1"],
  },
];
const seed = 4;
const questions = 10;
const address = (mode) => `${server.url}#seed=${seed}&mode=${mode}&questions=${questions}`;

// The answers typed for an exercise: the right one but where wrong has another.
function answersOf(mode, wrong) {
  return drillQuestions({ seed, mode, questions }).map((e, i) => (wrong.has(i) ? wrong.get(i) : e.correct));
}

// The weak spots saltwise-cli drill prints after the score line of the first
// exercise, before its tab-separated lines.
function drillWeakSpots(output) {
  const lines = output.split("\n");
  const start = lines.findIndex((line) => /^\d+ of \d+ correct \(\d+%\)$/.test(line)) + 1;
  assert.ok(start > 0, output);
  const end = lines.findIndex((line, i) => i >= start && (line.includes("\t") || line.startsWith("Practise")));
  return lines.slice(start, end).join("\n");
}

// The questions of the drill's round of weak spots, with their corrections
// and the ions their hints name: the output after the weak-spots prompt, up
// to the round's end; each answered with nothing.
function drillRound(output) {
  const round = output.slice(output.indexOf("Practise the weak spots? [y/N] "));
  const ended = round.indexOf("Exercise terminated...");
  assert.ok(ended > 0, round);
  const text = round.slice(0, ended);
  const asked = [...text.matchAll(/What is the (?:name|formula) of (.*)$/gm)].map((m) => m[1]);
  const correct = [...text.matchAll(/False! Correct is: (.*)$/gm)].map((m) => m[1]);
  // "Sn⁴⁺ is tin(IV) and Cl⁻ is chloride: ..." after a name, "Co³⁺ and SO₄²⁻: ..." after a formula.
  const hints = [...text.matchAll(/^Hint: (\S+) (?:is .*? )?and (\S+?):? /gm)];
  assert.equal(hints.length, asked.length, text);
  assert.equal(correct.length, asked.length, text);
  return asked.map((question, i) => ({ question, correct: correct[i], ions: [hints[i][1], hints[i][2]] }));
}

// The ions of the weak spots' line "Ions, right of asked: Fe³⁺ 1 of 4, ...".
function weakIons(weakSpots) {
  const line = weakSpots.split("\n").find((l) => l.startsWith("Ions, right of asked: ")) ?? "";
  return [...line.slice("Ions, right of asked: ".length).matchAll(/(\S+) \d+ of \d+/g)].map((m) => m[1]);
}

// Whether a compound, by its name and formula, exercises a kind of mistake
// of the weak spots' lines.
const exercisesKind = [
  { line: "Roman numeral:", test: ({ name }) => /\([IVX]+\)/.test(name) },
  { line: "ending (", test: ({ name }) => /(ide|ite|ate)$/.test(name) },
  { line: "parentheses:", test: ({ formula }) => formula.includes("(") },
  { line: "balancing the charges:", test: ({ formula }) => /[\u2082-\u2089]/.test(formula) },
];

// Answers an exercise on the page by keyboard, one typed answer per
// question, and gives the end box as it is shown (still open).
async function answerExercise(page, answers) {
  await page.focus("#btQuestion");
  await press(page, "Enter");
  for (let i = 0; i < answers.length; ++i) {
    await typeAndEnter(page, answers[i]);
    if (i + 1 < answers.length) await press(page, "Enter");
  }
  const shown = await readPage(page);
  assert.equal(shown.openDialog, "dlgInformation");
  return shown;
}

// Selects what the answer box holds, so that the next typing replaces it.
async function selectAnswer(page) {
  await page.keyboard.down("Control");
  await page.keyboard.press("a");
  await page.keyboard.up("Control");
}

for (const { mode, wrong, kinds } of exercises) {
  test(`the weak spots of a ${mode} exercise begin the end box's detail as saltwise-cli drill prints them`, async () => {
    const answers = answersOf(mode, wrong);
    const expected = drillWeakSpots(drillOutput({ seed, mode, questions, lines: answers }));
    assert.deepEqual(expected.split("\n").slice(0, 1 + kinds.length), ["Weak spots:", ...kinds]);
    const page = await openPage(browser, address(mode));
    const shown = await answerExercise(page, answers);
    assert.equal(shown.dialogText, `Exercise terminated...\n${questions - wrong.size} of ${questions} correct (${(questions - wrong.size) * 10}%)`);
    const [weakSpots, falseAnswers] = shown.detail.split("\n\n");
    assert.equal(weakSpots, expected);
    assert.equal(falseAnswers.split("\n").length, wrong.size);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}

for (const { mode, wrong } of exercises) {
  test(`practise weak spots after a ${mode} exercise: new compounds of the weak spots, as the drill's round`, async () => {
    const answers = answersOf(mode, wrong);
    const exercise = drillQuestions({ seed, mode, questions }).map((e) => e.question);
    // Declined the mistakes, accepted the weak spots, then no answer to any.
    const output = drillOutput({ seed, mode, questions, lines: [...answers, "n", "y", ...Array(60).fill("")] });
    const weakSpots = drillWeakSpots(output);
    const round = drillRound(output);
    const ions = weakIons(weakSpots);

    // The drill's round itself keeps the rules: at least 5 compounds, none
    // asked in the exercise, none twice, each of a weak ion or a weak kind.
    assert.ok(round.length >= 5, JSON.stringify(round));
    assert.equal(new Set(round.map((r) => r.question)).size, round.length);
    for (const compound of round) {
      assert.ok(!exercise.includes(compound.question), `${compound.question} was asked in the exercise`);
      const ofWeakIon = compound.ions.some((ion) => ions.includes(ion));
      const written = mode === "name" ? { name: compound.correct, formula: compound.question }
        : { name: compound.question, formula: compound.correct };
      const ofWeakKind = exercisesKind.some(({ line, test }) => weakSpots.includes(`\n${line}`) && test(written));
      assert.ok(ofWeakIon || ofWeakKind, `${JSON.stringify(compound)} is of no weak spot of\n${weakSpots}`);
    }

    const page = await openPage(browser, address(mode));
    assert.equal(await page.$eval("#mFilePractiseWeak", (e) => e.disabled), true);
    await answerExercise(page, answers);
    await press(page, "Enter");
    assert.equal(await page.$eval("#mFilePractiseWeak", (e) => e.disabled), false);
    await page.focus("#mFilePractiseWeak");
    await press(page, "Enter");
    const asked = [];
    for (let shown = await readPage(page); !shown.openDialog; shown = await readPage(page)) {
      assert.equal(shown.focus, mode === "name" ? "edUName" : "edUFormula");
      assert.equal(await page.$eval("#status", (e) => e.textContent), `Question ${asked.length + 1} of ${round.length}`);
      asked.push(mode === "name" ? shown.formula : shown.name);
      assert.ok(asked.length <= round.length, JSON.stringify(asked));
      await typeAndEnter(page, "");
      if (!(await readPage(page)).openDialog) await press(page, "Enter");
    }
    assert.deepEqual(asked, round.map((r) => r.question));
    assert.equal((await readPage(page)).dialogText, `Exercise terminated...\n0 of ${round.length} correct (0%)`);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}

// A false first answer of each mode, then the second answer: right, or false
// again. Seed 4's first question is Rb₂SO₄, rubidium sulfate.
const secondTries = [
  { mode: "name", box: "edUName", first: "rubidium sulfite", second: "rubidium sulfate", right: true },
  { mode: "name", box: "edUName", first: "rubidium sulfite", second: "rubidium sulfide", right: false },
  { mode: "formula", box: "edUFormula", first: "RbSO4", second: "Rb2SO4", right: true },
  { mode: "formula", box: "edUFormula", first: "RbSO4", second: "Rb2SO3", right: false },
];

for (const { mode, box, first, second, right } of secondTries) {
  test(`second try in a ${mode} exercise, the second answer ${right ? "right" : "false"}`, async () => {
    const [question] = drillQuestions({ seed, mode, questions });
    const page = await openPage(browser, address(mode));
    assert.equal(await page.$eval("#mOptionsSecondTry", (e) => e.checked), false);
    await page.focus("#mOptionsSecondTry");
    await press(page, "Space");
    assert.equal(await page.$eval("#mOptionsSecondTry", (e) => e.checked), true);
    await page.focus("#btQuestion");
    await press(page, "Enter");
    const before = (await readPage(page)).score;
    await typeAndEnter(page, first);
    let shown = await readPage(page);
    assert.equal(shown.evaluation, "Not right yet: try once more.");
    assert.equal(shown.hintShown, true);
    assert.ok(shown.hint.length > 0);
    for (const correction of [question.correct, "rubidium sulfate", "Rb₂SO₄", "Rb2SO4"]) {
      assert.ok(!shown.hint.includes(correction), `the hint "${shown.hint}" gives away ${correction}`);
    }
    assert.equal(shown.caption, "Answer again");
    assert.equal(shown.enabled, true);
    assert.equal(shown.focus, box);
    assert.equal(await page.$eval(`#${box}`, (e) => e.readOnly), false);
    assert.equal(mode === "name" ? shown.uName : shown.uFormula, first, "the first answer is kept as typed");
    assert.deepEqual(shown.score, before, "the score waits for the second answer");

    await selectAnswer(page);
    await typeAndEnter(page, second);
    shown = await readPage(page);
    assert.equal(shown.evaluation, right ? "This is correct." : `False! Correct is: ${question.correct}`);
    assert.deepEqual(shown.score, right ? ["    1", "    1", "    0", " 100%"] : ["    1", "    0", "    1", "   0%"]);
    assert.equal(shown.caption, "Question");
    assert.equal(shown.focus, "btQuestion");

    // The rest answered right: the question is among the weak spots all the
    // same, as the drill with --second-try says for the same lines.
    const rest = drillQuestions({ seed, mode, questions }).slice(1).map((e) => e.correct);
    await press(page, "Enter");
    for (let i = 0; i < rest.length; ++i) {
      await typeAndEnter(page, rest[i]);
      if (i + 1 < rest.length) await press(page, "Enter");
    }
    shown = await readPage(page);
    assert.equal(shown.openDialog, "dlgInformation");
    const expected = drillWeakSpots(drillOutput({ seed, mode, questions, lines: [first, second, ...rest], secondTry: true }));
    assert.ok(weakIons(expected).includes("Rb⁺"), expected);
    assert.equal(shown.detail.split("\n\n")[0], expected);
    assert.equal(shown.dialogText.endsWith(right ? "10 of 10 correct (100%)" : "9 of 10 correct (90%)"), true,
      shown.dialogText);
    // Mended or not, the slip waits for practice among the weak spots.
    await press(page, "Enter");
    assert.equal(await page.$eval("#mFilePractise", (e) => e.disabled), right);
    assert.equal(await page.$eval("#mFilePractiseWeak", (e) => e.disabled), false);
    await page.focus("#mFilePractiseWeak");
    await press(page, "Enter");
    shown = await readPage(page);
    assert.equal(shown.caption, "Answer");
    assert.equal(shown.focus, box);
    assert.match(await page.$eval("#status", (e) => e.textContent), /^Question 1 of ([5-9]|\d\d+)$/);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}

test("second try unchecked answers as before, and the choice lasts the page's session", async () => {
  const page = await openPage(browser, address("name"));
  // Each new exercise goes on with the draw: another first question.
  const falseAnswer = /^False! Correct is: /;
  const firstAnswer = async () => {
    await page.focus("#btQuestion");
    await press(page, "Enter");
    await typeAndEnter(page, "rubidium sulfite");
    return readPage(page);
  };
  let shown = await firstAnswer();
  assert.match(shown.evaluation, falseAnswer);
  assert.equal(shown.caption, "Question");

  // Checked by a click: the next exercise asks once more.
  await page.click("#mOptionsSecondTry");
  await settle(page);
  await page.focus("#mFileName");
  await press(page, "Enter");
  shown = await firstAnswer();
  assert.equal(shown.evaluation, "Not right yet: try once more.");

  // A changed address starts another exercise with the option as it is.
  await page.evaluate(() => { location.hash = "#seed=4&mode=name&questions=11"; });
  await settle(page);
  assert.equal((await readPage(page)).openDialog, "dlgFollow");
  await page.focus("#dlgFollow button[value=ok]");
  await press(page, "Enter");
  assert.equal(await page.$eval("#mOptionsSecondTry", (e) => e.checked), true);
  shown = await firstAnswer();
  assert.equal(shown.evaluation, "Not right yet: try once more.");

  // Unchecked by keyboard: as before again.
  await page.focus("#mOptionsSecondTry");
  await press(page, "Space");
  await page.focus("#mFileName");
  await press(page, "Enter");
  shown = await firstAnswer();
  assert.match(shown.evaluation, falseAnswer);

  // A reload begins the page's session afresh: the box shows what the
  // exercise does, whatever the browser restores of the form.
  await page.click("#mOptionsSecondTry");
  await settle(page);
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  const checked = await page.$eval("#mOptionsSecondTry", (e) => e.checked);
  shown = await firstAnswer();
  assert.match(shown.evaluation, checked ? /^Not right yet: try once more\.$/ : falseAnswer);
  assert.equal(checked, false, "the option, like the number of questions, lasts the page's session only");
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("progress, practise weak spots starts a round of new compounds after an exercise with mistakes", async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, address("name"));
  const { wrong } = exercises[0];
  const answers = answersOf("name", wrong);
  const exercise = drillQuestions({ seed, mode: "name", questions }).map((e) => e.question);
  await answerExercise(page, answers);
  await press(page, "Enter");
  await page.focus("#mFileProgress");
  await press(page, "Enter");
  assert.equal(await page.$eval("#progressDialog", (e) => e.open), true);
  assert.equal(await page.$eval("#progressPractise", (e) => e.disabled), false);
  await page.focus("#progressPractise");
  await press(page, "Enter");
  let shown = await readPage(page);
  assert.equal(shown.openDialog, "");
  assert.equal(shown.caption, "Answer");
  assert.equal(shown.focus, "edUName");
  const status = await page.$eval("#status", (e) => e.textContent);
  const total = Number(/^Question 1 of (\d+)$/.exec(status)?.[1]);
  assert.ok(total >= 5, status);

  const asked = [];
  for (; !shown.openDialog; shown = await readPage(page)) {
    asked.push(shown.formula);
    await typeAndEnter(page, "");
    if (!(await readPage(page)).openDialog) await press(page, "Enter");
  }
  assert.equal(asked.length, total);
  for (const question of asked) assert.ok(!exercise.includes(question), `${question} was asked in the exercise`);
  assert.equal(shown.dialogText, `Exercise terminated...\n0 of ${total} correct (0%)`);
  await press(page, "Enter");

  // The round is kept as a practice round beside the exercise.
  await page.focus("#mFileProgress");
  await press(page, "Enter");
  assert.equal(await page.$eval("#progressSummary", (e) => e.textContent), "1 exercise and 1 practice round kept.");
  assert.deepEqual(page.problems, []);
  await context.close();
});

test("progress, practise weak spots is disabled while there is nothing to practise", async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, address("name"));
  await page.focus("#mFileProgress");
  await press(page, "Enter");
  assert.equal(await page.$eval("#progressPractise", (e) => e.disabled), true);
  await press(page, "Escape");
  await answerExercise(page, answersOf("name", new Map()));
  await press(page, "Enter");
  await page.focus("#mFileProgress");
  await press(page, "Enter");
  assert.equal(await page.$eval("#progressPractise", (e) => e.disabled), true);
  assert.deepEqual(page.problems, []);
  await context.close();
});
