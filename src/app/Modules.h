#pragma once
// Makes every built window known to the window registry (start-up, and each test program).
namespace korvel::app {
void enregistrerModules();
}
