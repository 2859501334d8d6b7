// The page: the designed window over the core (web/src/binding.cpp). It places the controls in
// twips as the desktop does, shows what the core's controls() says, and passes clicks, typed
// text and files on; every figure, message and pixel of the drawings comes from the core.
import { measureText, lineHeight, play, svgOf } from "./surface.js";
import { beep } from "./beep.js";
import { installExtras } from "./extras.js";

const kTwipsPerPixel = 15;
const kWindowColour = "rgb(192, 255, 255)";
const kPanelColour = "rgb(128, 255, 255)";
const kRed = "rgb(255, 0, 0)";

const $ = (id) => document.getElementById(id);

function hasTimesNewRoman() {
  const c = document.createElement("canvas").getContext("2d");
  const sample = "The quick brown fox 0123456789";
  c.font = '40px "Times New Roman", monospace';
  const a = c.measureText(sample).width;
  c.font = "40px monospace";
  return a !== c.measureText(sample).width;
}

// The controls of the designed window: name, kind, caption and place in twips.
const kButtons = [
  ["Command1", 150, 428], ["Command2", 150, 888], ["Command3", 150, 1348], ["Command5", 150, 1800],
  ["Command7", 150, 3000], ["Command11", 150, 3000], ["Command8", 150, 4936],
  ["Command9", 150, 6040], ["Command4", 150, 6720],
];
// Where the load sequence moves them, in reference units.
const kButtonTops = { Command1: 400, Command2: 900, Command3: 1400, Command5: 1900, Command7: 2900,
  Command8: 4500, Command9: 5700, Command4: 6440, Command11: 2900 };
const kEditorControls = {
  sizes: [
    ["Label5", "label framed", " ", 5160, 1560, 4215, 1695, kPanelColour],
    ["Label6", "label", "Enter segment sizes in percents   (must total 100)", 5250, 1680, 1575, 855, kPanelColour],
    ["SizeText", "input", "", 7080, 1800, 2055, 285],
    ["Command10", "button", "OK", 5760, 2640, 495, 375],
    ["Command15", "button", "Cancel", 7800, 2640, 975, 375],
  ],
  colours: [
    ["Label7", "label framed", " ", 5160, 1200, 4215, 1575, kPanelColour],
    ["Label8", "label", "Enter color numbers", 5400, 1440, 1575, 615, kPanelColour],
    ["ColorText", "input", "", 7080, 1680, 2055, 285],
    ["Command6", "button", "OK", 5760, 2160, 495, 375],
    ["Command16", "button", "Cancel", 7800, 2160, 975, 375],
  ],
  reversals: [
    ["Label3", "label framed", " ", 840, 1680, 3975, 1575, kPanelColour],
    ["Label4", "label", "Enter reversal points (in repeats) ", 960, 1920, 1815, 615, kPanelColour],
    ["RevText", "input", "", 2880, 1920, 1815, 285, "white"],
    ["Command13", "button", "OK", 1200, 2760, 495, 375],
    ["Command14", "button", "Cancel", 3360, 2760, 975, 375],
  ],
};
const kEditorOf = { Command8: "sizes", Command9: "colours", Command11: "reversals" };
const kTextOf = { sizes: "SizeText", colours: "ColorText", reversals: "RevText" };

function place(el, left, top, width, height) {
  el.style.left = Math.round(left / kTwipsPerPixel) + "px";
  el.style.top = Math.round(top / kTwipsPerPixel) + "px";
  el.style.width = Math.round(width / kTwipsPerPixel) + "px";
  el.style.height = Math.round(height / kTwipsPerPixel) + "px";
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

  makeControls() {
    const w = this.win;
    const sx = w.scaleX(), sy = w.scaleY();
    const side = sx > 15 ? 180 : null;
    for (const [name] of kButtons) {
      const b = make("button", name, " ");
      b.classList.add("param");
      if (name === "Command1" || name === "Command3") {
        b.classList.add("face");
        b.style.setProperty("--face", kRed);
      }
      b.style.left = Math.round(160 / sx) + "px";
      b.style.top = Math.round(kButtonTops[name] / sy) + "px";
      b.style.width = Math.round(side ? side / sx : 301 / kTwipsPerPixel) + "px";
      b.style.height = Math.round(side ? side / sy : 262 / kTwipsPerPixel) + "px";
      b.addEventListener("click", () => this.onButton(name));
    }
    // The welcome and the message lines; the welcome scales with the screen as the desktop's.
    const f = this.screen.width / 1024;
    const welcome = make("label", "Label1", "Welcome!    Use buttons on left to edit this design Or Use any available item from menu along top of screen", 0, 0, 0, 0);
    place(welcome, 5160 * f, 120 * f, 4815 * f, 2175 * f);
    welcome.style.color = kRed;
    welcome.style.font = `${((w.canvasFontSize() + 3) * 96) / 72}px sans-serif`;
    const message = make("label", "Label2", " ");
    place(message, 1080, 360, 2775, 2265);
    message.style.color = kRed;
    message.style.font = `${(12 * 96) / 72}px sans-serif`;
    message.setAttribute("role", "alert");
    for (const [editor, controls] of Object.entries(kEditorControls)) {
      for (const [id, kind, caption, l, t, wd, ht, bg] of controls) {
        const el = make(kind, id, caption, bg);
        place(el, l, t, wd, ht);
        el.dataset.editor = editor;
        if (kind === "input") el.addEventListener("input", () => this.onEdit(editor, el.value));
        if (kind === "button")
          el.addEventListener("click", () => (caption === "OK" ? this.onEditorOk() : this.onEditorCancel()));
      }
    }
    const picture = document.createElement("canvas");
    picture.id = "Picture1";
    picture.className = "control";
    picture.style.left = Math.round((4560 / kTwipsPerPixel) * f) + "px";
    picture.style.top = Math.round((3720 / kTwipsPerPixel) * f) + "px";
    $("client").appendChild(picture);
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
    for (const [name] of kButtons) {
      let shown = c.editButtons;
      if (name === "Command7") shown = shown && c.shwoosh;
      if (name === "Command11") shown = shown && c.zigzag;
      $(name).classList.toggle("hidden", !shown);
    }
    $("menu9").disabled = !c.fabricEnabled;
    $("Label1").classList.toggle("hidden", !c.welcome);
    $("Label2").textContent = c.message;
    $("Label2").classList.toggle("hidden", !c.message);
    for (const el of document.querySelectorAll("[data-editor]"))
      el.classList.toggle("hidden", el.dataset.editor !== c.editor);
    const picture = $("Picture1");
    picture.classList.toggle("hidden", c.editor !== "colours");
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
    const p = this.win.promptFor(name);
    if (!p.title) return;
    this.render();
    // A refused answer leaves the value as it was: the box offers it again.
    for (;;) {
      const answer = await this.inputBox(p.prompt, p.title, p.text);
      const r = this.win.answerPrompt(name, answer);
      this.answers = (this.answers || 0) + 1;
      this.render();
      if (r.beep) beep();
      if (r.done) return;
    }
  }

  // The input box: the answer typed, or "" for Cancel (as the desktop's box gives).
  inputBox(prompt, title, text) {
    const box = $("inputBox");
    $("inputTitle").textContent = title;
    $("inputPrompt").textContent = prompt;
    const input = $("inputText");
    input.value = text;
    box.style.left = Math.round(4000 / kTwipsPerPixel) + "px";
    box.style.top = Math.round(4000 / kTwipsPerPixel) + "px";
    return new Promise((resolve) => {
      box.addEventListener("close", () => resolve(box.returnValue === "ok" ? input.value : ""), { once: true });
      box.returnValue = "";
      box.showModal();
      input.select();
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
        $("filePicker").value = "";
        return $("filePicker").click();
      case "menu13":
        return this.saveFile();
      case "menu14":
        return this.print();
    }
  }

  async onFilePicked(input) {
    const file = input.files && input.files[0];
    if (!file) return;
    this.readBytes(file.name, new Uint8Array(await file.arrayBuffer()));
  }

  // The bytes of a design file, read as Get file reads them.
  readBytes(name, bytes) {
    const r = this.win.readDesign(name, bytes);
    this.render();
    if (!r.ok) beep();
    else this.onRead?.(name, bytes);
    return r;
  }

  // The design's bytes as the desktop's Save file writes them.
  designBytes() {
    return Uint8Array.from(this.win.designBytes());
  }

  async saveFile() {
    const c = this.win.controls();
    let name = await this.inputBox("File name for this design:", "Save file", (c.designName || "design") + ".dmd");
    this.answers = (this.answers || 0) + 1;
    if (!name) return;
    name = name.replace(/^.*[\\/]/, "");
    if (!name.toLowerCase().endsWith(".dmd")) name += ".dmd";
    const blob = new Blob([this.designBytes()], { type: "application/octet-stream" });
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    this.win.savedAs(name);
    this.render();
    this.onRead?.(name, this.designBytes());
  }

  // The printed page (the plan while shown, else the rug sheet) as a drawing of the paper, the
  // same vectors the desktop prints, on a US Letter page.
  print() {
    const inch = 1440, ratio = 150 / inch; // the runs of the rug at 150 dots to the inch
    const paper = this.core.makePaper(8.5 * inch, 11 * inch, ratio, "Times New Roman", 10);
    this.win.printPage(paper);
    const svg = svgOf(this.core, paper, ratio);
    paper.delete();
    this.render();
    const page = $("printPage");
    page.replaceChildren();
    const img = new Image();
    img.src = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    page.appendChild(img);
    img.decode().then(() => window.print());
  }
}

async function start() {
  const core = await window.createWeftora({ weftoraMeasure: measureText, weftoraLineHeight: lineHeight });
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
