// The beep of a refused answer: a short tone (the page counts them, so tests can see it).
let audio = null;
window.weftoraBeeps = 0;

export function beep() {
  window.weftoraBeeps += 1;
  try {
    audio = audio || new AudioContext();
    const o = audio.createOscillator(), g = audio.createGain();
    o.frequency.value = 880;
    g.gain.value = 0.1;
    o.connect(g).connect(audio.destination);
    o.start();
    o.stop(audio.currentTime + 0.12);
  } catch {
    // No sound on this device: the message still shows.
  }
}
