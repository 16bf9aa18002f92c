#pragma once
// "PropSanitAdministration", the four short lists that say how a medicine is given: 0 the
// administration modes, 1 the packagings, 2 the dose units, 3 the units a dose is given per. Each
// list n has its list List(n), its box Text(n) and its "OK" Command(n). The lists are unsorted.
// Unlike the other list editors, a list's file is rewritten at every accepted change of that list
// (an addition or a modification by Enter or "OK", a deletion), so that nothing typed is lost when
// the window closes; the closing writes nothing. Opened by a "+" button of the medicines catalogue
// ("PropSanitAdministration" and the list's digit in FormAppelante), the window puts the focus in
// that list's box and closes itself after the next accepted "OK" of any list.
#include <array>

#include "EditeurPropositions.h"
#include "FenetresTypes.h"
#include "NomsFenetres.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace korvel::references {

inline const QString kTitreAdministration = QStringLiteral("Trevane - Korvel - Modes d'administration");
inline const QString kAppelAdministration = ui::noms::kPropSanitAdministration;

class PropSanitAdministration : public ui::Feuille {
  Q_OBJECT
 public:
  static constexpr int kListes = 4;
  explicit PropSanitAdministration(QWidget* parent = nullptr);

  // The file of list n.
  static const char* fichier(int n);

  void chargement() override;

  // "OK" of list n (par Enter: the box's Enter, which saves but never closes the window). True
  // when the save was not refused.
  bool enregistrer(int n, bool parEntree = false);

  ui::EditeurPropositions* editeur(int n) const { return editeurs_[static_cast<std::size_t>(n)]; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  // List n's file rewritten from its rows; a failure is shown.
  void ecrire(int n);

  std::array<QListWidget*, kListes> listes_{};
  std::array<QLineEdit*, kListes> boites_{};
  std::array<QPushButton*, kListes> boutons_{};
  std::array<ui::EditeurPropositions*, kListes> editeurs_{};
};

}  // namespace korvel::references
