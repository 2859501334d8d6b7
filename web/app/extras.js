// What the page offers beyond the designed window, as the desktop's context menu does (a right
// click on the background) and with the same shortcuts: undo and redo, pictures, the cutting
// list, the drift figures, the colour check, the weaving guide and the recent designs.
import * as storage from "./storage.js";
import { play } from "./surface.js";
import { pngBlob, svgBlob } from "./export.js";
import { beep } from "./beep.js";
import { showColourCheck, visionCommands } from "./colour_check.js";
import { showGuide } from "./guide.js";

const $ = (id) => document.getElementById(id);

function download(name, blob) {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

function escape(text) {
  return text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
}


// A tool window of its own: a dialog with a title, a body and Close; Escape closes it too.
const opened = [];
function toolWindow(id, title, fill) {
  let d = $(id);
  if (!d) {
    d = document.createElement("dialog");
    d.id = id;
    d.className = "tool";
    d.innerHTML = `<div class="title"></div><div class="body"></div><form method="dialog"><button>Close</button></form>`;
    document.body.appendChild(d);
  }
  d.querySelector(".title").textContent = title;
  const body = d.querySelector(".body");
  body.replaceChildren();
  fill(body);
  if (!d.open) d.show();
  // The last one opened stands in front, and Escape closes it first.
  d.style.zIndex = String(++toolWindow.front);
  const at = opened.indexOf(d);
  if (at >= 0) opened.splice(at, 1);
  opened.push(d);
  return d;
}

function pre(text) {
  const p = document.createElement("pre");
  p.textContent = text;
  return p;
}

export function installExtras(page) {
  const name = () => page.win.controls().designName || "Weftora";
  const commands = [
    ["Undo", "Ctrl+Z", () => page.win.undo(), () => page.win.history().canUndo],
    ["Redo", "Ctrl+Y", () => page.win.redo(), () => page.win.history().canRedo],
    null,
    ["Export picture (PNG)...", "Ctrl+E", () => pngBlob(page, 1).then((b) => download(name() + ".png", b))],
    ["Export picture at twice the pixels (PNG)...", "", () => pngBlob(page, 2).then((b) => download(name() + ".png", b))],
    ["Export drawing (SVG)...", "Ctrl+Shift+E", () => download(name() + ".svg", svgBlob(page))],
    null,
    ["Cutting list...", "Ctrl+L", () => showCuttingList(page)],
    ["Drift preview...", "Ctrl+D", () => showDrift(page)],
    ["Weaving guide...", "F5", () => showGuide(page, toolWindow)],
    null,
    ["Colour check...", "F7", () => showColourCheck(page, toolWindow)],
    ...visionCommands(page),
    null,
    ["Open recent", "", () => showRecent(page)],
    ["Restore unsaved design", "Ctrl+R", () => page.win.restore(), () => page.win.history().canRestore],
  ];
  const run = (c) => {
    c[2]();
    page.render();
  };
  const menu = $("contextMenu");
  const hide = () => (menu.hidden = true);
  document.addEventListener("contextmenu", (e) => {
    if (e.target.closest("dialog, input")) return;
    e.preventDefault();
    menu.replaceChildren();
    for (const c of commands) {
      if (!c) {
        menu.appendChild(document.createElement("hr"));
        continue;
      }
      if (c.length === 1) {
        menu.appendChild(Object.assign(document.createElement("div"), { className: "heading", textContent: c[0] }));
        continue;
      }
      const b = document.createElement("button");
      b.innerHTML = `<span>${escape(c[0])}</span><span>${escape(c[1])}</span>`;
      b.disabled = c[3] ? !c[3]() : false;
      if (c[4]) {
        b.setAttribute("role", "menuitemradio");
        b.setAttribute("aria-checked", String(c[4]()));
        b.firstChild.textContent = (c[4]() ? "\u2713 " : "\u2003") + c[0];
      }
      b.addEventListener("click", () => {
        hide();
        run(c);
      });
      menu.appendChild(b);
    }
    menu.style.left = e.pageX + "px";
    menu.style.top = e.pageY + "px";
    menu.hidden = false;
  });
  document.addEventListener("click", (e) => {
    if (!menu.contains(e.target)) hide();
  });
  document.addEventListener("keydown", (e) => {
    if (e.key === "Escape") {
      hide();
      const front = opened.filter((d) => d.open).pop();
      if (front) front.close();
    }
    if (document.querySelector("dialog#inputBox[open]")) return;
    // With Alt the digit is the key's place: a layout's Ctrl+Alt may type another character.
    const digit = e.altKey && /^Digit\d$/.test(e.code) ? e.code.slice(5) : null;
    const key = (e.ctrlKey ? "Ctrl+" : "") + (e.altKey ? "Alt+" : "") + (e.shiftKey ? "Shift+" : "") + (digit || (e.key.length === 1 ? e.key.toUpperCase() : e.key));
    const c = commands.find((c) => c && c.length > 1 && c[1] === key) || (key === "Ctrl+Shift+Z" ? commands[1] : null);
    if (!c || (e.target.matches?.("input") && c[0].startsWith("Undo"))) return;
    e.preventDefault();
    if (!c[3] || c[3]()) run(c);
  });
  keepDesigns(page);
}

function showCuttingList(page) {
  toolWindow("cuttingList", "Cutting list", (body) => {
    const units = document.createElement("select");
    units.innerHTML = `<option value="in">inches</option><option value="cm">centimetres</option>`;
    const text = pre("");
    const diagram = document.createElement("canvas");
    const update = () => {
      const cm = units.value === "cm";
      text.textContent = page.win.cuttingList(cm);
      const s = page.win.cuttingDiagram(cm, 640);
      play(page.core, s, diagram, page.ratio);
      diagram.style.width = diagram.width / page.ratio + "px";
      s.delete();
    };
    units.addEventListener("change", update);
    update();
    body.append(units, text, diagram);
  });
}

function showDrift(page) {
  toolWindow("drift", "Drift preview", (body) => {
    const slider = Object.assign(document.createElement("input"), { type: "range", min: 0.5, max: 10, step: 0.5, value: 2 });
    const row = document.createElement("div");
    row.className = "rugs";
    const canvases = [0, 1, 2].map(() => row.appendChild(document.createElement("canvas")));
    const text = pre("");
    const update = () => {
      const percent = Number(slider.value);
      canvases.forEach((c, i) => {
        const s = page.win.driftRug(i, percent);
        play(page.core, s, c, page.ratio);
        c.style.width = c.width / page.ratio + "px";
        c.style.height = c.height / page.ratio + "px";
        s.delete();
      });
      text.textContent = `${percent} percent\n` + page.win.drift(percent, false);
    };
    slider.addEventListener("input", update);
    update();
    body.append(slider, row, text);
  });
}

function showRecent(page) {
  const list = page.win.recent();
  toolWindow("recent", "Open recent", (body) => {
    if (!list.length) body.append(pre("No designs yet."));
    for (const path of list) {
      const b = Object.assign(document.createElement("button"), { textContent: path.slice(path.lastIndexOf("/") + 1) });
      b.onclick = () => {
        const r = page.win.openRecent(path);
        page.render();
        if (!r.ok) beep();
        $("recent").close();
      };
      body.append(b, document.createElement("br"));
    }
  });
}

// The core keeps the design on show after every change, and the designs read or saved, in the
// browser's storage; what an earlier visit kept is offered back in the keeping's note, as the
// desktop's window offers it.
async function keepDesigns(page) {
  storage.holdVisit(page.win.visitKey());
  let entries = [], open = [];
  try {
    [entries, open] = await Promise.all([storage.loadAll(), storage.openVisits()]);
  } catch {
    // No storage (a private window): the page works, it only keeps nothing.
  }
  page.win.startStorage(storage.sink((path, reason) => {
    page.win.notWritten(path, reason);
    page.render();
    beep();
  }), entries, open);
  page.onChange(() => showNote(page));
  page.render();
  // Resolves once the changes so far are in the browser's storage (for a reload to find them).
  page.storageSettled = storage.settled;
}

function showNote(page) {
  const h = page.win.history();
  let bar = $("recoveryBar");
  if (!h.note) return bar?.remove();
  if (!bar) {
    bar = document.createElement("div");
    bar.id = "recoveryBar";
    bar.setAttribute("role", "status");
    bar.innerHTML = `<span></span> <button id="recoverYes">Restore unsaved design</button>`;
    document.body.appendChild(bar);
    $("recoverYes").onclick = () => {
      page.win.restore();
      page.render();
    };
  }
  bar.querySelector("span").textContent = h.note;
  $("recoverYes").hidden = !h.canRestore;
}

toolWindow.front = 5;
