// The browser's storage of designs (IndexedDB): the design on show, kept after every change so a
// reload offers it back as the desktop's recovery does, and the last ten designs read or saved.
const kDatabase = "weftora";
const kStore = "designs";
const kRecent = 10;

function open() {
  return new Promise((resolve, reject) => {
    const r = indexedDB.open(kDatabase, 1);
    r.onupgradeneeded = () => r.result.createObjectStore(kStore);
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

async function withStore(mode, use) {
  const db = await open();
  try {
    return await new Promise((resolve, reject) => {
      const t = db.transaction(kStore, mode);
      const result = use(t.objectStore(kStore));
      t.oncomplete = () => resolve(result.result);
      t.onerror = () => reject(t.error);
    });
  } finally {
    db.close();
  }
}

export const get = (key) => withStore("readonly", (s) => s.get(key));
export const put = (key, value) => withStore("readwrite", (s) => s.put(value, key));
export const remove = (key) => withStore("readwrite", (s) => s.delete(key));

// The unsaved design: its name and bytes, or nothing.
export const keepUnsaved = (name, bytes) => put("unsaved", { name, bytes, time: Date.now() });
export const unsaved = () => get("unsaved");
export const dropUnsaved = () => remove("unsaved");

export async function recent() {
  return (await get("recent")) || [];
}

export async function remember(name, bytes) {
  const list = (await recent()).filter((d) => d.name !== name);
  list.unshift({ name, bytes, time: Date.now() });
  await put("recent", list.slice(0, kRecent));
}
