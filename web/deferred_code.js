// The exercise module in two parts: saltwise.wasm holds what the page needs up
// to its first question, saltwise.deferred.wasm beside it the rest (judging and
// hints, the end of an exercise, the weak spots, progress). Until the second
// part is there, every function of it is a placeholder that brings it in.
// The page asks for it in the background (Module.loadDeferred) once the first
// question is shown; a placeholder called before it has arrived loads it at
// once, synchronously.

const saltwiseDeferredFile = wasmBinaryFile.slice(0, -".wasm".length) + ".deferred.wasm";
let saltwiseDeferredModule = null;
let saltwiseDeferredLoading = null;
let saltwiseDeferredLoaded = false;

function saltwiseDeferredBytes() {
  // Node and workers read binaries synchronously; a document only as text.
  if (readBinary) return readBinary(saltwiseDeferredFile);
  const request = new XMLHttpRequest();
  request.open("GET", saltwiseDeferredFile, false);
  request.overrideMimeType("text/plain; charset=x-user-defined");
  request.send(null);
  if (request.status !== 200 && !(request.status === 0 && request.responseText)) {
    throw new Error("HTTP status " + request.status);
  }
  const text = request.responseText;
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
  return bytes;
}

// Raised out of the engine's call when the second part cannot be had (the
// page offline before it was kept, or served without it); the page says so.
class SaltwiseDeferredMissing extends Error {}
Module["DeferredMissing"] = SaltwiseDeferredMissing;

function saltwiseLoadDeferredNow() {
  if (saltwiseDeferredLoaded) return;
  try {
    saltwiseDeferredModule ??= new WebAssembly.Module(saltwiseDeferredBytes());
  } catch (error) {
    throw new SaltwiseDeferredMissing(saltwiseDeferredFile.split("/").pop() + " could not be loaded");
  }
  // Instantiated, the second part puts its functions into the table in place
  // of the placeholders.
  new WebAssembly.Instance(saltwiseDeferredModule, { "primary": Module["asm"] });
  saltwiseDeferredLoaded = true;
}

splitModuleProxyHandler["get"] = (target, index) => function () {
  saltwiseLoadDeferredNow();
  return wasmTable.get(Number(index)).apply(null, arguments);
};

// Whether the second part is at hand: compiled, or already in use.
Module["hasDeferred"] = () => saltwiseDeferredLoaded || saltwiseDeferredModule !== null;

// Fetches and compiles the second part, once; resolves when it is ready, and
// never rejects: a part that could not be fetched now is loaded when needed.
Module["loadDeferred"] = () => {
  if (Module["hasDeferred"]()) return Promise.resolve();
  saltwiseDeferredLoading ??= (typeof fetch == "function" && !ENVIRONMENT_IS_NODE
    ? fetch(saltwiseDeferredFile, { credentials: "same-origin" }).then((response) => {
      if (!response.ok) throw new Error("HTTP status " + response.status);
      return response.arrayBuffer();
    })
    : Promise.resolve().then(() => readBinary(saltwiseDeferredFile)))
    .then((bytes) => WebAssembly.compile(bytes))
    .then((module) => { saltwiseDeferredModule ??= module; }, () => { saltwiseDeferredLoading = null; });
  return saltwiseDeferredLoading;
};
