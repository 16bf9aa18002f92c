#pragma once
// The label-only list editor, once for every window that keeps such a list (the farm's workers,
// the forage crops, the health lists): a list box `List1` of labels, an entry box `Text1` and a
// save button. The editor binds the three and holds their rules:
//  - ChargerListePropositions: the list filled from its file (each label with its record's
//    Numero; the blanks that pad it in the file are not shown);
//  - EnregistrerProposition (the save button, "Enregistrer" or "OK"): refuses an empty label, a
//    label beginning with a sign that would end the list, and (for an addition) a duplicate; adds
//    the label before the clicked row or at the end, or, after a double-click, replaces that row
//    once confirmed; after an addition a window opened by a "+" button (FormAppelante holding the
//    editor's own name) closes itself;
//  - SelectionnerProposition (a press in the list), ModifierProposition (a double-click on a row)
//    and SupprimerProposition (Backspace, Delete or Cancel after a click, once confirmed);
//  - EcrireListePropositions: the list file rewritten whole from the rows.
// The two editing states (a row picked, modify mode) belong to the window: a window with several
// lists hands the same EtatEditeur to each of its editors.
#include <QObject>
#include <QString>
#include <string_view>
#include <vector>

#include "ListePropositions.h"
#include "Resultat.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace korvel::ui {

// The messages of the editors.
inline const QString kTitreEnregistrement = QStringLiteral("Enregistrement");
inline const QString kMessageIntituleVide = QStringLiteral("Veuillez renseigner l'Intitulé");
inline const QString kMessageLibelleExistant = QStringLiteral("Ce Libellé existe déjà, enregistrement impossible");
inline const QString kMessageLibelleSigne =
    QStringLiteral("Un Libellé ne peut pas commencer par l'un des signes ! \" # $ % & ' ( ) * + , - . /");
inline const QString kMessageModification = QStringLiteral("Confirmation de la modification");
inline const QString kTitreModification = QStringLiteral("Enregistrement - Modification");
inline const QString kMessageSuppression = QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?");
inline const QString kTitreSuppressionElement = QStringLiteral("Suppression d'un élément de la liste");

// At most this many characters are typed into the entry box.
inline constexpr int kLongueurSaisieLibelle = 30;

struct EtatEditeur {
  bool LigneChoisie = false;      // a row was clicked: deletion armed, next addition goes before it
  bool ModeModification = false;  // a row was double-clicked: the next save replaces it
};

class EditeurPropositions : public QObject {
  Q_OBJECT
 public:
  // `nomPropre`: the window's registry name, for the closing after an addition when FormAppelante
  // holds it (empty: the window never closes itself). `etat`: the window's editing state when it
  // has several lists (nullptr: the editor's own).
  EditeurPropositions(QListWidget* liste, QLineEdit* saisie, QString nomPropre = {}, EtatEditeur* etat = nullptr);

  QListWidget* liste() const { return liste_; }
  QLineEdit* saisie() const { return saisie_; }
  const EtatEditeur& etat() const { return *etat_; }

  void ChargerListePropositions(std::string_view cheminDonnees);
  void EnregistrerProposition();
  Resultat EcrireListePropositions(std::string_view cheminDonnees,
                                   NumerotationListe numerotation = NumerotationListe::Position) const;

  // The rows as they stand.
  std::vector<LigneProposition> lignes() const;

  void SelectionnerProposition();
  void ModifierProposition(QListWidgetItem* ligne);
  // A key pressed in the list; true when it was one of the deletion keys.
  bool SupprimerProposition(int cle);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  // The selected row, -1 when none.
  int ligneSelectionnee() const;
  void viderSaisie();
  void finirSurSaisie();

  QListWidget* liste_;
  QLineEdit* saisie_;
  QString nomPropre_;
  EtatEditeur propre_;
  EtatEditeur* etat_;
};

}  // namespace korvel::ui
