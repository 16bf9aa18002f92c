#pragma once
// The screen resolution window: six fixed display modes. The choice is recorded in
// \Propos\Paramètres\Ecran.fic ("800,600") and applied only where the desktop lets a program
// change the display mode; elsewhere the window says so.
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "Resultat.h"

class QRadioButton;
class QLabel;

namespace korvel::app {

struct ModeEcran {
  int largeur = 0;
  int hauteur = 0;
  bool operator==(const ModeEcran&) const = default;
};

inline constexpr const char* kFichierEcran = "\\Propos\\Paramètres\\Ecran.fic";

// 640 x 480, 800 x 600, 1024 x 768, 1152 x 864, 1280 x 1024, 1600 x 1200.
const std::array<ModeEcran, 6>& modesEcran();
// "800 x 600".
QString libelleMode(const ModeEcran& m);
// Writes the choice into the settings file.
Resultat enregistrerModeEcran(const ModeEcran& m);
// The recorded mode when the file holds one of the six.
std::optional<ModeEcran> modeEcranEnregistre();

class Ecran : public QWidget {
  Q_OBJECT
 public:
  explicit Ecran(QWidget* parent = nullptr);
  // The mode ticked, or nothing.
  std::optional<ModeEcran> modeChoisi() const;
  // "OK": records the ticked mode and applies it where the desktop allows; false when nothing was
  // recorded (no mode ticked, or the file could not be written). The window closes on success.
  bool valider();

 private:
  std::array<QRadioButton*, 6> options_{};
  QLabel* actuelle_ = nullptr;
};

}  // namespace korvel::app
