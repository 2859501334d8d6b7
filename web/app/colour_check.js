// The colour check and "View as" in the page, as on the desktop: the pairs of neighbouring
// segments with their differences for the four eyes, each segment's colour, the colours to cut
// instead, and the window drawn as each simulated colour vision sees it (Ctrl+Alt+0 to 3).
import { play } from "./surface.js";

const $ = (id) => document.getElementById(id);

const css = (rgb) => `rgb(${rgb[0]}, ${rgb[1]}, ${rgb[2]})`;

// A square of the colour with a thin dark edge, so that white and pale colours show.
function swatch(rgb) {
  const s = document.createElement("span");
  s.className = "swatch";
  s.style.cssText = `display:inline-block;width:1em;height:1em;margin-right:6px;vertical-align:middle;box-sizing:border-box;border:1px solid rgb(60, 60, 60);background:${css(rgb)}`;
  return s;
}

function list(id, caption, entries) {
  const box = document.createElement("div");
  const head = document.createElement("div");
  head.id = id + "Caption";
  head.textContent = caption;
  head.style.fontWeight = "bold";
  const ul = document.createElement("ul");
  ul.id = id;
  ul.setAttribute("aria-labelledby", head.id);
  ul.style.cssText = "list-style:none;padding:0;margin:4px 0;";
  for (const e of entries) {
    const li = document.createElement("li");
    if (e.rgb) li.append(swatch(e.rgb));
    li.append(e.text);
    ul.append(li);
  }
  box.append(head, ul);
  return box;
}

export function colourCheckView(page) {
  if (!page.colourCheckView) page.colourCheckView = new page.core.ColourCheckView(page.win.core());
  return page.colourCheckView;
}

function fill(page, body) {
  const view = colourCheckView(page);
  const intro = document.createElement("p");
  intro.id = "colourCheckIntro";
  intro.style.maxWidth = "60ch";
  intro.textContent = "How far apart the colours of neighbouring segments are (CIEDE2000), " +
    "for normal vision and as seen with protanopia, deuteranopia and tritanopia. The last " +
    "segment meets the first in the next repeat. Below 10 two colours are hard to tell apart.";
  const pairs = document.createElement("pre");
  pairs.id = "colourPairs";
  pairs.setAttribute("aria-label", "Neighbouring pairs");
  pairs.textContent = view.lines();
  const lists = document.createElement("div");
  lists.style.cssText = "display:flex;gap:16px;align-items:flex-start;";
  lists.append(list("colourSegments", "Segments", view.segments()),
    list("colourSuggestions", "For pairs too alike, cut instead", view.suggestions()));
  // The rug as each eye sees it, side by side, drawn as the window draws it.
  const rugs = document.createElement("div");
  rugs.id = "visionRugs";
  rugs.style.cssText = "display:flex;gap:12px;margin:6px 0;";
  page.core.ColourCheckView.visionTitles().forEach((title, v) => {
    // Four across the window's width, whatever the rug's size.
    const figure = document.createElement("figure");
    figure.style.cssText = "margin:0;flex:1 1 0;min-width:0;";
    const canvas = document.createElement("canvas");
    canvas.setAttribute("aria-label", title);
    const s = view.visionRug(v, page.ratio);
    play(page.core, s, canvas, page.ratio);
    s.delete();
    canvas.style.cssText = `width:100%;height:auto;max-width:${canvas.width / page.ratio}px;max-height:none;image-rendering:pixelated;`;
    const caption = document.createElement("figcaption");
    caption.textContent = title;
    figure.append(canvas, caption);
    rugs.append(figure);
  });
  body.append(intro, pairs, lists, rugs);
}

// The check follows the design while it is shown.
export function showColourCheck(page, toolWindow) {
  toolWindow("colourCheck", "Colour check", (body) => fill(page, body));
  if (!showColourCheck.following) {
    showColourCheck.following = true;
    page.onChange(() => {
      const d = $("colourCheck");
      if (!d || !d.open) return;
      const body = d.querySelector(".body");
      body.replaceChildren();
      fill(page, body);
    });
  }
}

// The line at the menu bar's right while a simulated vision is on; made at the first one, so
// the window stays as designed until then.
function showSeenAs(page) {
  const text = colourCheckView(page).seenAsLine();
  let line = $("seenAsLine");
  if (!line && !text) return;
  if (!line) {
    line = document.createElement("span");
    line.id = "seenAsLine";
    line.setAttribute("role", "status");
    line.setAttribute("aria-label", "Simulated vision");
    line.style.cssText = "margin-left:auto;align-self:center;padding:0 6px;background:rgb(255, 255, 192);color:rgb(0, 0, 0);font:12px sans-serif;white-space:nowrap;";
    $("menubar").append(line);
  }
  line.textContent = text;
  line.hidden = !text;
}

export function viewAs(page, vision) {
  colourCheckView(page).viewAs(vision);
  showSeenAs(page);
}

// The context menu's "View as" choices with their shortcuts, Ctrl+Alt+0 to Ctrl+Alt+3.
export function visionCommands(page) {
  return [["View as"], ...page.core.ColourCheckView.visionTitles().map((title, v) => [
    title, `Ctrl+Alt+${v}`, () => viewAs(page, v), null, () => colourCheckView(page).seenAs() === v,
  ])];
}
