#pragma once
// "Ident_Notification": the notification sheet of an animal. It shows the register line of the
// current animal (NumAnimalCourant when it loads, kept for the sheet's life), title by title, as
// the breeder copies it onto a notification; "Imprimer" prints a copy of the sheet as the screen
// shows it.
#include <QImage>
#include <memory>

#include "FenetresTypes.h"

namespace korvel::ui {
class Grille;
}

namespace korvel::registre {

inline const QString kTitreNotification = QStringLiteral("Trevane - Korvel - Notification d'un animal");

// The screen copy of a window. The program's own takes the window's pixels from its screen (the
// window drawn by itself when the screen gives nothing); tests install another.
class CopieEcran {
 public:
  virtual ~CopieEcran() = default;
  virtual QImage copier(QWidget* fenetre);
};
CopieEcran& copieEcran();
// Installs a screen copy (nullptr puts the program's own back) and returns the one it replaces.
std::unique_ptr<CopieEcran> installerCopieEcran(std::unique_ptr<CopieEcran> copie);

class Ident_Notification : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Ident_Notification(QWidget* parent = nullptr);
  void chargement() override;

  // The animal shown (0: none).
  int animal() const { return animal_; }
  // Prints the screen copy of the sheet under its caption; false when cancelled or failed.
  bool imprimer();

 private:
  ui::Grille* grille_ = nullptr;
  int animal_ = 0;
};

}  // namespace korvel::registre
