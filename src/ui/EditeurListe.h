#pragma once
// The label-only list editor: a small window in which the breeder adds, inserts, modifies and
// removes the labels of one reference list (\Propos\...\*.fic, EnrProposition rows of which only
// the label counts). The list lives in the window while it is open; the file is read when the
// editor loads and rewritten whole when it closes.
//
// The controls keep their design names: List1 (the rows, in file order), Label1 (" Intitulé"),
// Text1 (the label being typed, 30 characters at most) and Command1 ("Enregistrer"), all on Frame1.
//  - A mouse press in the list empties Text1, leaves the modify mode and arms the deletion; a new
//    label is then inserted before the pressed row.
//  - A double-click puts the row's label into Text1 for a modification.
//  - Backspace, Delete or Cancel in the list, after a mouse press, removes the selected row once
//    confirmed.
#include <QColor>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "EditeurPropositions.h"
#include "FenetresTypes.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace korvel::ui {

inline const QString kMessageIntitule = QStringLiteral("Veuillez renseigner l'Intitulé");
inline const QString kMessageLibelleExiste = QStringLiteral("Ce Libellé existe déjà, enregistrement impossible");
inline const QString kQuestionModification = QStringLiteral("Confirmation de la modification");
inline const QString kQuestionSuppression = QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?");

// What differs from one label-only editor to another.
struct DessinEditeurListe {
  QString titre;            // caption, as designed
  std::string liste;        // the list file ("\Propos\Agendas\Ident.fic")
  QColor cadre;             // background of Frame1
  QColor etiquette;         // background of the caption " Intitulé"
  int gaucheTwips = 3045;   // design place of the window
  int hautTwips = 2325;
};

class EditeurListe : public Feuille {
  Q_OBJECT
 public:
  explicit EditeurListe(DessinEditeurListe dessin, QWidget* parent = nullptr);

  const DessinEditeurListe& dessin() const { return dessin_; }

  void chargement() override { ChargerListePropositions(); }
  void dechargement() override { EcrireListePropositions(); }

  // Loading: the window at its place, the rows of the list file (a missing file is created
  // empty), the focus in Text1.
  void ChargerListePropositions();
  // "Enregistrer": the label of Text1 added, inserted or put in place of the row being modified.
  // Refused with a message: a blank label, a label whose first character would end the list, and
  // (for a new label) a label already listed.
  void EnregistrerProposition();
  // A mouse press in the list on row `ligne` (-1: outside the rows).
  void SelectionnerProposition(int ligne);
  // A double-click in the list: the selected row into Text1 for a modification.
  void ModifierProposition();
  // A key pressed in the list; true when it was a deletion key acting on an armed deletion.
  bool SupprimerProposition(int cle);
  // Closing: the list file rewritten from the rows; false (after its message) when it failed, the
  // former file then being left whole.
  bool EcrireListePropositions();

  // The rows as the list holds them.
  std::vector<std::string> lignes() const;
  bool suppressionPossible() const { return suppressionPossible_; }
  bool modeModification() const { return modeModification_; }

 protected:
  // Runs at the end of the closing, once the list file is written (nothing by default).
  virtual void apresEcriture() {}
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  // The selected row, -1 when none.
  int ligneChoisie() const;
  void aucuneLigne();
  void reprendreSaisie();

  DessinEditeurListe dessin_;
  QListWidget* liste_ = nullptr;
  QLabel* etiquette_ = nullptr;
  QLineEdit* texte_ = nullptr;
  QPushButton* enregistrer_ = nullptr;
  bool suppressionPossible_ = false;
  bool modeModification_ = false;
};

// The seven editors of the animal reference hub, in the order they are brought back.
inline const QStringList kEditeursPropAnim = {
    QStringLiteral("PropAnimCateg"),      QStringLiteral("PropAnimEspèces"),  QStringLiteral("PropAnimLots"),
    QStringLiteral("PropAnimRaces"),      QStringLiteral("PropAnimReproMâles"), QStringLiteral("PropAnimReproFem"),
    QStringLiteral("PropAnimViande")};

// The last step of an editor's closing while the animal reference hub is open (FormAppelante
// holds "PropAnim"): the hub's editors that this editor brings back (the seven above unless it
// names others) are shown again, in order, those not loaded loaded first; an editor not built is
// passed over. Any other FormAppelante: nothing.
void ReafficherEditeursPropAnim(const QStringList& editeurs = kEditeursPropAnim);

}  // namespace korvel::ui
