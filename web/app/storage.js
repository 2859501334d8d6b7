// The browser's storage of the core's designs (IndexedDB): the core keeps every design it reads
// or saves, its settings and the unsaved design in memory, and hands each change to the sink
// made here, which writes it through. At the start the whole store is loaded back for the core.
// A design saved goes to the weaver's disk: through the File System Access API where the
// browser has it (the file picked with Get file is written again by a second Save), else as a
// download.
const kDatabase = "weftora";
const kStore = "designs";

function open() {
  return new Promise((resolve, reject) => {
    const r = indexedDB.open(kDatabase, 1);
    r.onupgradeneeded = () => r.result.createObjectStore(kStore);
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

// One connection for the visit, opened on first use.
let db = null;
async function store(mode, use) {
  db = db || (await open());
  return new Promise((resolve, reject) => {
    const t = db.transaction(kStore, mode);
    const result = use(t.objectStore(kStore));
    t.oncomplete = () => resolve(result?.result);
    t.onerror = () => reject(t.error);
  });
}

// Every [key, value] pair of the store.
export async function loadAll() {
  return store("readonly", (s) => {
    const pairs = [];
    const r = s.openCursor();
    r.onsuccess = () => {
      const c = r.result;
      if (!c) return;
      pairs.push([String(c.key), c.value]);
      c.continue();
    };
    return { get result() { return pairs; } };
  });
}

// A visit holds a lock by its key while the page is open, so that another visit tells a design
// kept by a page still open from one a closed page left: the Web Locks API where the browser
// has it.
const kVisitLock = "weftora-visit:";
export function holdVisit(key) {
  navigator.locks?.request(kVisitLock + key, () => new Promise(() => {}));
}
// The keys of the visits open now (their pages' locks held), this one's among them.
export async function openVisits() {
  if (!navigator.locks?.query) return [];
  const { held } = await navigator.locks.query();
  return held.map((l) => l.name).filter((n) => n.startsWith(kVisitLock)).map((n) => n.slice(kVisitLock.length));
}

// Writes in the order the core made them: a later put of a key never loses to an earlier one.
let queue = Promise.resolve();
function later(write) {
  queue = queue.then(write).catch(() => {
    // No storage (a private window, the quota): the page works on, keeping nothing.
  });
  return queue;
}
// Resolves once every change handed over so far is written.
export const settled = () => queue;

// The page's own keeping beside the core's (the guide's progress, under "progress:" keys, which
// the core passes over): read at once, written in the same order as the core's changes.
export const get = (key) => store("readonly", (s) => s.get(key));
// Its failure reaches the caller, who says so; the queue goes on.
export function put(key, value) {
  const write = queue.then(() => store("readwrite", (s) => s.put(value, key)));
  queue = write.catch(() => {});
  return write;
}

// The files the weaver picked or saved to, by the core's names ("/rug.dmd"), for this visit.
const handles = new Map();

export const hasFilePicker = () => typeof window.showOpenFilePicker === "function";

const kTypes = [{ description: "Designs", accept: { "application/octet-stream": [".dmd"] } }];

// Get file through the browser's file picker, keeping the file to write back to: its name and
// bytes, or null when cancelled.
export async function pickDesign() {
  let picked;
  try {
    [picked] = await window.showOpenFilePicker({ types: kTypes, multiple: false });
  } catch (e) {
    if (e?.name === "AbortError") return null;
    throw e;
  }
  const file = await picked.getFile();
  handles.set("/" + file.name, picked);
  return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
}

function download(name, bytes) {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// The file on disk of a design saved under path: the same file again, a new one picked, or a
// download.
async function writeOut(path, bytes) {
  const name = path.slice(path.lastIndexOf("/") + 1);
  let handle = handles.get(path);
  if (!handle && typeof window.showSaveFilePicker === "function") {
    handle = await window.showSaveFilePicker({ suggestedName: name, types: kTypes });
    handles.set(path, handle);
  }
  if (!handle) return download(name, bytes);
  const w = await handle.createWritable();
  await w.write(bytes);
  await w.close();
}

// The sink the core hands its changes to; notWritten(path, reason) hears of a save that did not
// reach the disk.
export function sink(notWritten) {
  return {
    put: (key, value) => later(() => store("readwrite", (s) => s.put(value, key))),
    remove: (key) => later(() => store("readwrite", (s) => s.delete(key))),
    write: (path, bytes) => {
      writeOut(path, bytes).catch((e) => notWritten(path, e?.name === "AbortError" ? "cancelled" : String(e?.message || e)));
    },
  };
}
