// What the page offers beyond the designed window: filled in below.
export function installExtras(page) {
  void page;
}
