// The weaving guide in the page, for a tablet beside the loom: the pick in large type, the
// magnified band of the rug around it, the pick's card, and the measurements taken at the loom
// with the drift and the correction they give: the window layer's guide (window/weaving_guide.h)
// behind the page's fields. Its progress file (each design's pick and measurements) is kept in
// the browser's storage and put back after a reload.
import * as storage from "./storage.js";
import { play } from "./surface.js";

const $ = (id) => document.getElementById(id);
const kUnitsKey = "weftora-units";

// The reader's locale: its decimal separator, and centimetres unless it measures in inches.
function locale() {
  const tag = navigator.language || "en-US";
  let region = "", separator = ".";
  try {
    region = new Intl.Locale(tag).maximize().region || "";
    separator = new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === "decimal")?.value || ".";
  } catch {
    // An unknown tag: the point and inches, as the C locale has them.
  }
  return { separator, centimetres: !["US", "LR", "MM", ""].includes(region) };
}

// The weaver's last choice, else the locale's.
function startingCentimetres() {
  let kept = null;
  try {
    kept = localStorage.getItem(kUnitsKey);
  } catch {
    // No storage: the locale decides.
  }
  return kept === "cm" ? true : kept === "in" ? false : locale().centimetres;
}

function rememberUnits(centimetres) {
  try {
    localStorage.setItem(kUnitsKey, centimetres ? "cm" : "in");
  } catch {
    // Forgetful without storage, and working.
  }
}

// The guide's progress file, every design's pick and measurements, as one text.
const kProgressKey = "weaving-progress";

// The band: the core's figures (render/guide_band.h) on the rug drawn at its pixel bounds,
// each of its 17 picks 12 pixels high, 800 pixels wide.
function drawBand(page, rug, band, pick) {
  const g = page.win.guideBand(pick, rug.width, rug.height, 800, 17 * 12);
  band.hidden = !g.shown;
  if (!g.shown) return g;
  band.width = g.width;
  band.height = g.height;
  const c = band.getContext("2d");
  c.imageSmoothingEnabled = false;
  c.drawImage(rug, 0, g.rowTop, rug.width, g.rowBottom - g.rowTop, 0, 0, g.width, g.height);
  c.fillStyle = "rgba(128, 128, 128, " + 170 / 255 + ")";
  c.fillRect(0, g.doneTop, g.width, g.height - g.doneTop);
  c.strokeStyle = "rgb(255, 0, 0)";
  c.lineWidth = 3;
  // Centred on the frame's edges, as the desktop's pen of 3 draws it, on whole pixels.
  c.strokeRect(1.5, g.currentTop + 0.5, g.width - 3, g.doneTop - g.currentTop);
  return g;
}

const el = (tag, props = {}, ...children) => {
  const e = Object.assign(document.createElement(tag), props);
  e.append(...children);
  return e;
};

function labelled(text, control) {
  return el("label", { style: "margin-right:12px;white-space:nowrap" }, text + " ", control);
}

class GuideView {
  constructor(page, body) {
    this.page = page;
    this.guide = page.guide;
    this.writes = Promise.resolve();
    const large = "font:bold 40px sans-serif;margin:0";
    this.pickLine = el("div", { id: "guidePick", style: large });
    // Each step is heard, as the desktop's guide says it.
    this.pickLine.setAttribute("aria-live", "polite");
    this.units = el("select", { id: "guideUnits" }, el("option", { value: "in", textContent: "inches" }),
      el("option", { value: "cm", textContent: "cm" }));
    this.units.setAttribute("aria-label", "Units");
    this.heightLine = el("div", { id: "guideHeight", style: "font:40px sans-serif" });
    this.band = el("canvas", { id: "guideBand", style: "max-width:100%;display:block" });
    this.card = el("pre", { id: "guideCard", className: "guide", tabIndex: 0 });
    this.list = el("select", { id: "guideMeasurements", size: 4, style: "min-width:16em" });
    this.list.setAttribute("aria-label", "Measurements");
    this.remove = el("button", { id: "guideRemove", textContent: "Remove", disabled: true });
    this.clear = el("button", { id: "guideClear", textContent: "Clear all" });
    this.goTo = el("input", { id: "guideGoTo", size: 6, autocomplete: "off" });
    this.change = el("input", { id: "guideChange", type: "number", min: 1, value: 1, style: "width:4em" });
    this.measuredLabel = el("span", { id: "guideMeasuredLabel" });
    this.measured = el("input", { id: "guideMeasured", size: 8, autocomplete: "off" });
    this.kind = el("select", { id: "guideCorrectionKind" },
      el("option", { value: "0", textContent: "at the next selvedge" }),
      el("option", { value: "1", textContent: "in the strip length per repeat" }));
    this.adopt = el("button", { id: "guideAdopt", textContent: "Adopt the corrected ratio" });
    this.drift = el("div", { id: "guideDrift", style: "font:bold 16px sans-serif" });
    this.correction = el("div", { id: "guideCorrection", style: "font:16px sans-serif" });
    this.message = el("div", { id: "guideMessage", role: "alert", style: "min-height:2.5em;color:rgb(160, 0, 0)" });
    this.message.setAttribute("aria-label", "Guide message");
    const back = el("button", { textContent: "Back", onclick: () => this.step(this.guide.pick() - 1) });
    const next = el("button", { textContent: "Next pick", onclick: () => this.step(this.guide.pick() + 1) });

    body.append(
      el("div", { style: "display:flex;justify-content:space-between;align-items:flex-start;gap:12px" }, this.pickLine, this.units),
      this.heightLine, this.band,
      el("div", { style: "display:flex;gap:16px;align-items:flex-start" }, this.card,
        el("div", {}, el("div", { textContent: "Measurements" }), this.list, el("br"), this.remove, this.clear)),
      el("div", {}, back, next, " ", labelled("Go to pick", this.goTo)),
      el("div", {}, labelled("Change", this.change), this.measuredLabel, " ", this.measured),
      el("div", {}, labelled("Correct", this.kind), this.adopt),
      this.drift, this.correction, this.message);

    this.units.onchange = () => {
      const cm = this.units.value === "cm";
      this.guide.setCentimetres(cm);
      rememberUnits(cm);
      this.show();
    };
    this.goTo.onkeydown = (e) => {
      if (e.key !== "Enter") return;
      e.preventDefault();
      this.guide.goTo(this.goTo.value);
      this.goTo.value = "";
      this.keep();
      this.show();
    };
    this.measured.onkeydown = (e) => {
      if (e.key !== "Enter") return;
      e.preventDefault();
      // The box holds its number within the card's changes, as the desktop's spin box does.
      const least = Number(this.change.min), most = Number(this.change.max);
      const change = Math.min(Math.max(Math.round(Number(this.change.value)) || least, least), most);
      this.change.value = change;
      if (!this.guide.measure(change, this.measured.value)) return this.show();
      this.measured.value = "";
      this.afterMeasurements();
    };
    this.list.onchange = () => (this.remove.disabled = this.list.selectedIndex < 0);
    this.remove.onclick = () => {
      this.guide.removeMeasurement(this.list.selectedIndex);
      this.afterMeasurements();
    };
    this.clear.onclick = () => {
      this.guide.clearMeasurements();
      this.afterMeasurements();
    };
    this.kind.onchange = () => this.show();
    this.adopt.onclick = () => this.adoptCorrection();
    body.onkeydown = (e) => {
      if (e.target.matches("input, select")) return;
      if (e.key === " " || e.key === "ArrowRight") this.step(this.guide.pick() + 1);
      else if (e.key === "Backspace" || e.key === "ArrowLeft") this.step(this.guide.pick() - 1);
      else if (e.key === "Home") this.step(1);
      else if (e.key === "F11") this.fullScreen();
      else return;
      e.preventDefault();
    };
  }

  // F11: the guide alone on the screen, for the loom side; F11 again or Escape brings it back.
  fullScreen() {
    const d = $("guide");
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else d.requestFullscreen?.().catch(() => {});
  }

  // The guide's own message, or what the page says when the browser keeps nothing.
  say(text) {
    this.storageProblem = text;
    this.show();
  }

  step(pick) {
    if (this.guide.setPick(pick)) this.keep();
    this.show();
  }

  // Kept at once, one write after another so that the last is the one that stays.
  keep() {
    const kept = this.page.core.Guide.progressBook(this.page.win.core());
    this.writes = this.writes.then(() => storage.put(kProgressKey, kept)).catch(() => {
      this.say("The progress could not be kept in this browser's storage.");
    });
    return this.writes;
  }

  afterMeasurements() {
    this.keep();
    this.drawRug();
    this.show();
  }

  adoptCorrection() {
    this.guide.view(Number(this.kind.value));
    if (!this.guide.adoptCorrection()) return;
    // One step to undo, named as the desktop's menu names it.
    this.page.win.designStep(this.guide.takeDesignStep());
    this.page.render();
    this.show();
  }

  drawRug() {
    const s = this.guide.rug();
    this.rug = this.rug || document.createElement("canvas");
    play(this.page.core, s, this.rug, 1);
    s.delete();
  }

  show() {
    const v = this.guide.view(Number(this.kind.value));
    this.units.value = this.guide.centimetres() ? "cm" : "in";
    this.pickLine.textContent = v.pick;
    this.heightLine.textContent = v.height;
    this.card.textContent = v.card;
    this.measuredLabel.textContent = v.measuredLabel;
    this.change.min = v.changes.least;
    this.change.max = v.changes.most;
    this.change.disabled = v.changes.most === 0;
    const c = Number(this.change.value);
    if (!(c >= v.changes.least && c <= v.changes.most)) this.change.value = v.changes.least;
    this.drift.textContent = v.drift;
    this.correction.textContent = v.correction;
    this.adopt.disabled = !v.canAdopt;
    this.message.textContent = this.storageProblem || v.message;
    this.list.replaceChildren(...v.measurements.map((t) => el("option", { textContent: t })));
    this.remove.disabled = true;
    this.clear.disabled = v.measurements.length === 0;
    window.weftoraGuideBand = drawBand(this.page, this.rug, this.band, this.guide.pick());
  }
}

// The guide is made once, after its progress file is put back from the browser's storage.
async function makeGuide(page) {
  if (page.guide) return;
  let kept = "";
  try {
    kept = (await storage.get(kProgressKey)) || "";
  } catch {
    // No storage (a private window): a fresh start.
  }
  if (page.guide) return;
  page.core.Guide.setDecimalSeparator(locale().separator);
  page.core.Guide.restoreProgressBook(page.win.core(), typeof kept === "string" ? kept : "");
  page.guide = new page.core.Guide(page.win.core(), startingCentimetres());
}

export async function showGuide(page, toolWindow) {
  await makeGuide(page);
  page.guide.refresh();
  let view;
  const d = toolWindow("guide", "Weaving guide", (body) => {
    view = new GuideView(page, body);
    view.drawRug();
    view.show();
  });
  page.guideView = view;
  const body = d.querySelector(".body");
  body.tabIndex = 0;
  body.focus();
  if (!showGuide.following) {
    showGuide.following = true;
    // The guide follows the design while it is shown.
    page.onChange(async () => {
      const g = $("guide");
      if (!g || !g.open || !page.guideView) return;
      page.guide.refresh();
      page.guideView.drawRug();
      page.guideView.show();
    });
  }
}
