// Stands in for a layer whose tests are not written yet, so the program still links.
