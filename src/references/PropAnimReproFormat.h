#pragma once
// "PropAnimReproFemFormat" and "PropAnimReproMâlesFormat" ("Numéro d'identification"): the small
// dialog through which a number that is not in the registers goes into a number combo of the
// pedigree panel of a breeding-stock register. The register names the combo in IndexComboFormat
// and shows the dialog; the user chooses a format (OptionFormat_0 "Nouveau", _1 "Ancien", _2
// "Libre": until then the box MaskEdBox is disabled), types the number and clicks "OK"
// (CommandFormatOK): a number of fewer than 5 characters (the box as shown, prompts included) is
// refused and the dialog stays; else the number goes into the combo named last and the dialog
// unloads. The free format takes at most 20 characters, the width an ancestor's number is stored in.
#include <array>

#include "FenetresTypes.h"
#include "ReglesReproducteurs.h"

class QRadioButton;
class QPushButton;

namespace korvel::ui {
class BoiteMasquee;
}

namespace korvel::references {

// The longest number the free format takes.
inline constexpr int kLongueurNumeroLibre = 20;

class PropAnimReproFormat : public ui::Feuille {
  Q_OBJECT
 public:
  explicit PropAnimReproFormat(const RegistreReproducteurs& registre, QWidget* parent = nullptr);

  void chargement() override;

  // A format option (0 to 2): its mask and empty text, the box enabled and focused.
  void ChoisirFormatNumero(int index);
  // "OK".
  void ValiderNumero();

  ui::BoiteMasquee* boite() const { return boite_; }

 private:
  int formatChoisi() const;

  const RegistreReproducteurs& registre_;
  ui::BoiteMasquee* boite_ = nullptr;
  std::array<QRadioButton*, 3> options_{};
};

}  // namespace korvel::references
