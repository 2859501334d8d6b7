// The page: the designed window over the core (web/src/binding.cpp). It places the controls in
// twips as the desktop does, shows what the core's controls() says, and passes clicks, typed
// text and files on; every figure, message and pixel of the drawings comes from the core.
import { ascent, measureText, lineHeight, play } from "./surface.js";
import { beep } from "./beep.js";
import { pageRule, paperFor, printableArea } from "./paper.js";
import { installExtras } from "./extras.js";
import * as storage from "./storage.js";

const kTwipsPerPixel = 15;

const $ = (id) => document.getElementById(id);

function hasTimesNewRoman() {
  const c = document.createElement("canvas").getContext("2d");
  const sample = "The quick brown fox 0123456789";
  c.font = '40px "Times New Roman", monospace';
  const a = c.measureText(sample).width;
  c.font = "40px monospace";
  return a !== c.measureText(sample).width;
}

// The list editors' controls by the core's names.
const kEditorOf = { Command8: "sizes", Command9: "colours", Command11: "reversals" };
const kTextOf = { sizes: "SizeText", colours: "ColorText", reversals: "RevText" };
const kOkOf = { Command10: "sizes", Command6: "colours", Command13: "reversals" };
const kCancelOf = { Command15: "sizes", Command16: "colours", Command14: "reversals" };
const kParameterButtons = ["Command1", "Command2", "Command3", "Command5", "Command7", "Command11",
  "Command8", "Command9", "Command4"];

// A control at the place in pixels the window layer gives it.
function place(el, c) {
  el.style.left = c.x + "px";
  el.style.top = c.y + "px";
  el.style.width = c.width + "px";
  el.style.height = c.height + "px";
}

function make(kind, id, caption, background) {
  const el = document.createElement(kind === "input" ? "input" : kind === "button" ? "button" : "div");
  el.id = id;
  el.className = "control" + (kind.startsWith("label") ? " " + kind : "");
  if (kind === "input") {
    el.autocomplete = "off";
    el.spellcheck = false;
  } else el.textContent = caption;
  if (background) el.style.background = background;
  $("client").appendChild(el);
  return el;
}

class Page {
  constructor(core) {
    this.core = core;
    this.ratio = window.devicePixelRatio || 1;
    this.screen = { width: Math.max(window.innerWidth, 100), height: Math.max(window.innerHeight, 100) };
    this.win = new core.Window(this.screen.width, this.screen.height, this.ratio, hasTimesNewRoman());
    this.canvas = $("canvas");
    this.listeners = [];
    this.makeControls();
    this.render();
  }

  // Every control of the window layer's table, as the desktop's view makes its widgets.
  makeControls() {
    for (const c of this.win.controlTable()) {
      if (c.kind === "picture") {
        const picture = document.createElement("canvas");
        picture.id = c.name;
        picture.className = "control";
        $("client").appendChild(picture);
        continue;
      }
      const el = make(c.kind === "label" && c.bordered ? "label framed" : c.kind, c.name, c.text,
        c.kind === "button" ? null : c.background);
      if (c.foreground) el.style.color = c.foreground;
      if (c.kind === "label") el.style.font = `${(c.fontPoints * 96) / 72}px sans-serif`;
      if (c.name === "Label2") el.setAttribute("role", "alert");
      if (kParameterButtons.includes(c.name)) {
        el.classList.add("param");
        if (c.background) {
          el.classList.add("face");
          el.style.setProperty("--face", c.background);
        }
        el.addEventListener("click", () => this.onButton(c.name));
      }
      const editor = Object.entries(kTextOf).find(([, id]) => id === c.name)?.[0];
      if (editor) el.addEventListener("input", () => this.onEdit(editor, el.value));
      if (kOkOf[c.name]) el.addEventListener("click", () => this.onEditorOk());
      if (kCancelOf[c.name]) el.addEventListener("click", () => this.onEditorCancel());
    }
    for (const id of ["menu5", "menu6", "menu7", "menu8", "menu9", "menu12", "menu13", "menu14"])
      $(id).addEventListener("click", () => this.onMenu(id));
    document.addEventListener("keydown", (e) => {
      if (e.key === "Enter" && this.editor && document.activeElement?.id === kTextOf[this.editor]) {
        e.preventDefault();
        this.onEditorOk();
      }
    });
    $("filePicker").addEventListener("change", (e) => this.onFilePicked(e.target));
  }

  // Plays the core's drawings and shows its controls.
  render() {
    play(this.core, this.win.canvas(), this.canvas, this.ratio);
    this.canvas.style.width = this.canvas.width / this.ratio + "px";
    this.canvas.style.height = this.canvas.height / this.ratio + "px";
    const c = this.win.controls();
    const version = this.win.controlsVersion();
    for (const t of version === this.controlsVersion ? [] : this.win.controlTable()) {
      const el = $(t.name);
      el.classList.toggle("hidden", !t.visible);
      place(el, t);
      if (t.kind === "label") {
        el.textContent = t.text;
        el.style.font = `${(t.fontPoints * 96) / 72}px sans-serif`;
      }
    }
    this.controlsVersion = version;
    $("menu9").disabled = !c.fabricEnabled;
    const picture = $("Picture1");
    if (c.editor === "colours" && this.chartShown !== true) {
      play(this.core, this.win.picture(), picture, this.ratio);
      picture.style.width = picture.width / this.ratio + "px";
      picture.style.height = picture.height / this.ratio + "px";
    }
    this.chartShown = c.editor === "colours";
    this.editor = c.editor;
    document.title = c.designName ? `Weftora - ${c.designName}` : "Weftora";
    for (const l of this.listeners) l(c);
  }

  onChange(listener) {
    this.listeners.push(listener);
  }

  // ---- the numeric prompts: a modal box that does not block the page ----
  async onButton(name) {
    const editor = kEditorOf[name];
    if (editor) return this.openEditor(editor);
    let box = this.win.promptFor(name);
    if (!box || !box.title) return;
    this.render();
    // The core's prompt loop asks for each box in turn; a refused answer brings the next.
    for (;;) {
      const answer = await this.inputBox(box.prompt, box.title, box.text, box.left, box.top, box.path);
      const r = this.win.answerPrompt(name, answer);
      this.answers = (this.answers || 0) + 1;
      this.render();
      if (r.beep) beep();
      if (r.done) return;
      box = r.box;
    }
  }

  // The input box: the answer typed, or "" for Cancel (as the desktop's box gives).
  // A path to complete (path) keeps the cursor at the end of the proposed text instead.
  inputBox(prompt, title, text, left = 4000, top = 4000, path = false) {
    const box = $("inputBox");
    $("inputTitle").textContent = title;
    $("inputPrompt").textContent = prompt;
    const input = $("inputText");
    input.value = text;
    box.style.left = Math.round(left / kTwipsPerPixel) + "px";
    box.style.top = Math.round(top / kTwipsPerPixel) + "px";
    return new Promise((resolve) => {
      box.addEventListener("close", () => resolve(box.returnValue === "ok" ? input.value : ""), { once: true });
      box.returnValue = "";
      box.showModal();
      if (path) input.setSelectionRange(text.length, text.length);
      else input.select();
    });
  }

  // ---- the list editors ----
  openEditor(editor) {
    const text = this.win.openEditor(editor);
    this.render();
    const box = $(kTextOf[editor]);
    box.value = text;
    box.focus();
    box.select();
    if ($("Label2").textContent) beep();
  }

  onEdit(editor, text) {
    if (this.win.editText(editor, text)) beep();
    this.render();
  }

  onEditorOk() {
    const beeps = this.win.editorOk();
    this.render();
    if (beeps) beep();
  }

  onEditorCancel() {
    this.win.cancelEditor();
    this.render();
  }

  // ---- the menu bar ----
  onMenu(id) {
    switch (id) {
      case "menu5":
        window.close();
        return;
      case "menu6":
      case "menu7":
      case "menu8":
        this.win.cancelEditor();
        this.win.choosePattern({ menu6: 0, menu7: 1, menu8: 2 }[id]);
        return this.render();
      case "menu9":
        this.win.showFabric();
        return this.render();
      case "menu12":
        if (storage.hasFilePicker()) return this.pickDesign();
        $("filePicker").value = "";
        return $("filePicker").click();
      case "menu13":
        return this.onButton("menu13");
      case "menu14":
        return this.print();
    }
  }

  async onFilePicked(input) {
    const file = input.files && input.files[0];
    if (!file) return;
    this.readBytes(file.name, new Uint8Array(await file.arrayBuffer()));
  }

  // Get file through the browser's picker, which keeps the file for Save to write again.
  // A picker the browser refuses (no permission, an embedded frame) leaves the file chooser.
  async pickDesign() {
    let picked;
    try {
      picked = await storage.pickDesign();
    } catch {
      $("filePicker").value = "";
      return $("filePicker").click();
    }
    if (picked) this.readBytes(picked.name, picked.bytes);
  }

  // The bytes of a design file, read as Get file reads them.
  readBytes(name, bytes) {
    const r = this.win.readDesign(name, bytes);
    this.render();
    if (!r.ok) beep();
    return r;
  }

  // The design's bytes as the desktop's Save file writes them.
  designBytes() {
    return Uint8Array.from(this.win.designBytes());
  }

  // The printed page (the plan while shown, else the rug sheet) as a drawing of the paper on
  // the locale's paper (app/paper.js), played at 300 dots to the inch.
  print() {
    const paper = paperFor(navigator.languages?.length ? navigator.languages : [navigator.language]);
    const area = printableArea(paper);
    const ratio = 300 / 1440;
    const surface = this.core.makePaper(area.width, area.height, ratio, "Times New Roman", 10);
    this.win.printPage(surface);
    const sheet = document.createElement("canvas");
    play(this.core, surface, sheet, ratio);
    surface.delete();
    this.render();
    let rule = $("printPaper");
    if (!rule) {
      rule = document.createElement("style");
      rule.id = "printPaper";
      document.head.appendChild(rule);
    }
    rule.textContent = pageRule(paper);
    this.paper = paper;
    const page = $("printPage");
    page.replaceChildren();
    const img = new Image();
    img.style.width = area.width / 1440 + "in";
    img.style.height = area.height / 1440 + "in";
    page.appendChild(img);
    return new Promise((resolve) => sheet.toBlob(resolve, "image/png"))
      .then((png) => {
        img.src = URL.createObjectURL(png);
        return img.decode();
      })
      .then(() => window.print());
  }
}

async function start() {
  const core = await window.createWeftora({ weftoraMeasure: measureText, weftoraLineHeight: lineHeight, weftoraAscent: ascent });
  const page = new Page(core);
  // From the start of the navigation to the frame that shows the first drawing.
  await new Promise((r) => requestAnimationFrame(r));
  window.weftoraFirstPaint = performance.now();
  window.weftora = page;
  installExtras(page);
  if (location.hash === "#bench") import("./bench.js").then((b) => b.runBenchmark(page));
  if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js").catch(() => {
      // Without a service worker the page still works; it is only not kept for offline use.
    });
}

start();
