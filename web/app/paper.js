// The paper Print prints on: the locale's, as a desktop's printer is set up for it (Letter where
// the C library's paper for the territory is Letter, A4 everywhere else), with the quarter-inch
// margins of the desktop's printed page. Sizes in twips, 1440 to the inch.
const kInch = 1440;
const kMargin = kInch / 4;

// The territories whose paper is Letter (8.5 x 11 inches) in the C library's locales.
const kLetterRegions = new Set(["US", "CA", "MX", "BO", "CL", "CO", "CR", "GT", "NI", "PA", "PR",
  "SV", "VE", "PH"]);

export const kPapers = {
  A4: { name: "A4", width: Math.round((210 / 25.4) * kInch), height: Math.round((297 / 25.4) * kInch), css: "A4" },
  Letter: { name: "Letter", width: 8.5 * kInch, height: 11 * kInch, css: "letter" },
};

// The territory of a language tag ("sv-SE" gives SE); a tag without one takes its likely one
// ("en" gives US, "fr" FR). Empty when the tag is not one.
export function regionOf(tag) {
  try {
    const locale = new Intl.Locale(tag);
    return locale.region || locale.maximize().region || "";
  } catch {
    return "";
  }
}

// The paper of the first of the page's languages (navigator.languages), A4 without any.
export function paperFor(languages) {
  const first = (languages || []).find((tag) => regionOf(tag));
  return first && kLetterRegions.has(regionOf(first)) ? kPapers.Letter : kPapers.A4;
}

// The part of the paper a page is drawn on, inside the margins, in twips.
export function printableArea(paper) {
  return { width: paper.width - 2 * kMargin, height: paper.height - 2 * kMargin, margin: kMargin };
}

// The print style's page rule for the paper: its size and the margins the drawing leaves.
export function pageRule(paper) {
  return `@page { size: ${paper.css} portrait; margin: ${kMargin / kInch}in; }`;
}
