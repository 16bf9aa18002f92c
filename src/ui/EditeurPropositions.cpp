/*
 * Runs a list editor on widgets it is given: filters what is typed in the code box, loads and
 * writes the list, and turns presses, double-clicks and deletion keys into work on rows. modele_
 * holds the rows and the editing state, and liste_ shows them in the same order, so one index
 * serves both and the model is changed first. eventFilter starts a selection, a modification or a
 * deletion; Enregistrer checks the boxes and ends in a new row or in the change of the selected
 * one. Loading comes before the edits, and writing takes the rows from the model.
 */
#include "EditeurPropositions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <memory>

#include "Champs.h"
#include "Conversions.h"
#include "FenetresTypes.h"
#include "Fichiers.h"
#include "Messages.h"
#include "Partage.h"
#include "Texte.h"

namespace korvel::ui {
namespace {

// Serves two uses: in a box these keys edit the text, on the list they ask for the row's deletion.
bool estToucheSuppression(int cle) { return cle == Qt::Key_Backspace || cle == Qt::Key_Delete || cle == Qt::Key_Cancel; }

bool estEntree(int cle) { return cle == Qt::Key_Return || cle == Qt::Key_Enter; }

std::string texteDe(const QLineEdit* boite) { return boite ? boite->text().toStdString() : std::string(); }

}  // namespace

// Called on the key press, before the character it produces. The flag raised here lets
// FiltrerCodeLettre pass that character unfiltered: Backspace raises it, then character 8 goes
// through. The result says whether the key was a deletion key, not whether it was consumed.
bool SignalerToucheEdition(int cle, bool& toucheEdition) {
  if (!estToucheSuppression(cle)) return false;
  toucheEdition = true;
  return true;
}

// Gives back the character to type, or asks for a save on Enter (13). A small letter is raised
// before the range check: 'b' is 98, less 32 gives 66, 'B'. Digits, accented letters and signs
// give an empty result.
FrappeCode FiltrerCodeLettre(int caractere, bool& toucheEdition) {
  if (toucheEdition) {
    // The flag serves for one character, so the next is filtered again.
    toucheEdition = false;
    return {caractere};
  }
  if (caractere == 13) return {0, true};
  if (caractere >= 'a' && caractere <= 'z') caractere -= 'a' - 'A';
  if (caractere < 'A' || caractere > 'Z') return {};
  return {caractere};
}

// Stricter than the letter filter: anything but a digit or Enter asks for the whole box to be
// emptied, not just for the character to be dropped.
FrappeCode FiltrerCodeNumerique(int caractere) {
  if (caractere == 13) return {0, true};
  if (caractere >= '0' && caractere <= '9') return {caractere};
  return {0, false, true};
}

// The list becomes the parent and so owns this editor, while the boxes are only pointed to. code
// may be null, and the code that uses it tests for that or runs for coded lists.
EditeurPropositions::EditeurPropositions(QListWidget* liste, QLineEdit* libelle, QLineEdit* code, ReglesEditeur regles)
    : QObject(liste), liste_(liste), saisie_(libelle), code_(code), regles_(std::move(regles)) {
  setObjectName(QStringLiteral("EditeurPropositions"));
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Sorting by the widget would move its rows away from those of modele_, and an index would no
  // longer mean the same row in both.
  liste_->setSortingEnabled(false);
  liste_->setUniformItemSizes(true);
  // A row wider than the list is never cut: the list scrolls sideways.
  liste_->setTextElideMode(Qt::ElideNone);
  liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  liste_->installEventFilter(this);
  // viewport_ also tells whether the filters are in place: retirerFiltres sets it to null, and
  // eventFilter lets everything pass from then on.
  viewport_ = liste_->viewport();
  viewport_->installEventFilter(this);
  // The list dies before this editor, its child: from its destruction on, its parts are no longer a
  // list's, and the events its dying viewport still receives must not reach the filter.
  connect(liste_, &QObject::destroyed, this, [this](QObject* liste) { retirerFiltres(liste); });
  saisie_->setMaxLength(regles_.longueurLibelle);
  if (!regles_.libelleNu) installerChampTexte(saisie_);
  // The key filters belong to coded lists; in a LibellesEtCodes window the second box takes free
  // text.
  if (code_ && regles_.lignes == LignesEditeur::Codifiees) installerCode();
}

void EditeurPropositions::installerCode() {
  const bool lettre = regles_.genreCode == GenreCode::Lettre;
  code_->setMaxLength(lettre ? 1 : 2);
  ReglesChamp* r = equiper(code_);
  // Before Enter as Tab: Enter saves first, then the focus moves on.
  r->surTouche([this, lettre](int cle) {
    if (SignalerToucheEdition(cle, modele_.ToucheEdition)) return false;
    if (!estEntree(cle)) return false;
    // Enter goes through the same filter as typed characters, so the choice to save stays in one
    // place.
    const FrappeCode f = lettre ? FiltrerCodeLettre(13, modele_.ToucheEdition) : FiltrerCodeNumerique(13);
    if (!f.enregistrer) return false;
    // Enregistrer can close the window and destroy the box; the QPointer then turns null instead
    // of dangling.
    QPointer<QLineEdit> boite = code_;
    const bool accepte = Enregistrer();
    // A refused save keeps the focus where the refusal put it; a save that moved the focus or
    // closed the window leaves nothing for the Tab to do.
    return !accepte || !boite || !boite->isVisible() || QApplication::focusWidget() != boite;
  });
  installerChampTexte(code_);
  r->surCaractere([this, lettre](int& c) {
    // The character is rewritten in place, which is how a small letter typed reaches the box as a
    // capital.
    const FrappeCode f = lettre ? FiltrerCodeLettre(c, modele_.ToucheEdition) : FiltrerCodeNumerique(c);
    if (f.viderBoite) code_->clear();
    c = f.caractere;
  });
  if (regles_.codeAuPlusUn)
    r->surSortie([this] {
      // Checked on leaving the box, once the number is complete: 0 and 1 pass, while 2 or 10
      // beeps, empties the box and calls the focus back.
      if (nombreEnTete(texteDe(code_)) <= 1) return;
      bip();
      code_->clear();
      equiper(code_)->reprendreFocus();
    });
}

// Ties the code box, holding days, to a box of weeks, so that typing in either rewrites the other.
// With either box missing, nothing is connected.
void EditeurPropositions::ConvertirJoursSemaines(QLineEdit* semaines) {
  if (!code_ || !semaines) return;
  // True while the focus is in the weeks box. It is shared by the handlers below, which outlive
  // this call, hence the shared_ptr.
  auto saisieSemaines = std::make_shared<bool>(false);
  connect(code_, &QLineEdit::textChanged, semaines, [semaines](const QString& jours) {
    const QString s = q(semainesDesJours(jours.toStdString()));
    // Writing only a different text ends the exchange: once both boxes agree, no further
    // textChanged is sent.
    if (semaines->text() != s) semaines->setText(s);
  });
  connect(semaines, &QLineEdit::textChanged, code_, [this, saisieSemaines](const QString& texte) {
    // A change of weeks that came from the days must not be converted back, or a rounded number of
    // weeks could overwrite the days being typed.
    if (!*saisieSemaines) return;
    const QString j = q(joursDesSemaines(texte.toStdString()));
    if (code_->text() != j) code_->setText(j);
  });
  ReglesChamp* r = equiper(semaines);
  r->surTouche([this, semaines](int cle) {
    if (SignalerToucheEdition(cle, modele_.ToucheEdition)) return false;
    if (!estEntree(cle)) return false;
    // As for the code box, the save may destroy this box, so it is checked before being used
    // again.
    QPointer<QLineEdit> boite = semaines;
    const bool accepte = Enregistrer();
    return !accepte || !boite || !boite->isVisible() || QApplication::focusWidget() != boite;
  });
  installerChampTexte(semaines);
  r->surEntree([saisieSemaines] { *saisieSemaines = true; });
  r->surSortie([saisieSemaines] { *saisieSemaines = false; });
  r->surCaractere([this](int& c) {
    const FrappeCode f = FiltrerCodeNumerique(c);
    // Empties the days, not the box being typed in; the change of the days then rewrites the weeks
    // through the first connection.
    if (f.viderBoite) code_->clear();
    c = f.caractere;
  });
}

// --- Loading and writing -----------------------------------------------------------------------------

void EditeurPropositions::ChargerListeCodifiee(std::string_view cheminDonnees, FinDeListe fin) {
  // A failure to create the file is shown, and the reading is tried all the same.
  if (const Resultat r = creerSiAbsent(cheminDonnees); !r) erreur(liste_->window(), q(r.message));
  remplirLecture(lireListeEnEdition(cheminDonnees, fin));
}

// Rows given directly come with an empty stop record, as no file reading was cut short.
void EditeurPropositions::remplir(std::vector<LigneProposition> lignes) { remplirLecture(LectureListe{std::move(lignes), {}}); }

void EditeurPropositions::remplirLecture(LectureListe lecture) {
  modele_.rechargerLecture(std::move(lecture));
  // The model is sorted before the list box is filled from it; sorting afterwards would leave the
  // two in different orders.
  if (regles_.triee) modele_.trier();
  liste_->clear();
  QStringList textes;
  textes.reserve(modele_.taille());
  for (const LigneProposition& l : modele_.lignes()) textes << q(l.texte);
  liste_->addItems(textes);
  // Starts with no row selected, so a deletion key has no row to act on until one is chosen.
  aucuneLigne();
}

Resultat EditeurPropositions::EcrireListeCodifiee(std::string_view cheminDonnees, FormeListe forme) {
  return ecrireListeEditee(liste_->window(), cheminDonnees, modele_, forme);
}

QString questionLignesPerdues(std::string_view cheminDonnees, const ArretListe& arret) {
  // Counts the rows that writing would lose: 1 gives "1 ligne", 4 gives "4 lignes".
  const QString perdues = arret.nonLues == 1 ? QStringLiteral("1 ligne") : QStringLiteral("%1 lignes").arg(arret.nonLues);
  return QStringLiteral("La lecture du fichier %1 s'est arrêtée à sa ligne %2, illisible : la liste ne montre pas les "
                        "lignes qui suivent.\rL'enregistrer effacerait %3 du fichier.\rEnregistrer la liste quand même ?")
      .arg(q(nomAffiche(cheminDonnees)))
      .arg(arret.ligne)
      .arg(perdues);
}

// Writes the rows if the list's state calls for it, asking first when the reading had stopped
// early and writing would erase the lines not read.
Resultat ecrireListeEditee(QWidget* parent, std::string_view cheminDonnees, ListeEnEdition& liste, FormeListe forme) {
  switch (ecritureAFaire(liste)) {
    case EcritureListe::Aucune:
      return Resultat::reussite();
    case EcritureListe::AConfirmer:
      bip();
      // A refusal counts as a success, so the caller shows no error. The file stays as it was and
      // the list is not marked as written.
      if (!confirmer(parent, questionLignesPerdues(cheminDonnees, liste.arret()), kTitreEnregistrement,
                     Icone::Exclamation))
        return Resultat::reussite();
      break;
    case EcritureListe::Directe:
      break;
  }
  Resultat r = ecrireListePropositions(cheminDonnees, liste.lignes(), forme);
  // Marked only after a successful write, so a failure does not pass for a saved list.
  if (r) liste.marquerEcrite();
  return r;
}

// --- The list box ------------------------------------------------------------------------------------

int EditeurPropositions::ligneSelectionnee() const {
  // Reads the selection and not the current row, because a row can be current without being
  // selected. No selection gives -1.
  const QList<QListWidgetItem*> choisies = liste_->selectedItems();
  return choisies.isEmpty() ? -1 : liste_->row(choisies.first());
}

void EditeurPropositions::aucuneLigne() {
  liste_->clearSelection();
  // clearSelection leaves the current row in place, and keyboard moves would start from it; this
  // drops it too.
  liste_->setCurrentRow(-1);
}

void EditeurPropositions::viderBoites() {
  afficherTexteEntier(saisie_, QString(), regles_.longueurLibelle);
  if (code_) code_->clear();
}

// The focus back in the box, in the editor made active (after a refusal, the message box gone).
void EditeurPropositions::reprendreSaisie() { donnerFocus(saisie_); }

void EditeurPropositions::refuser(const QString& message, QWidget* boite) {
  bip();
  erreur(liste_->window(), message, kTitreEnregistrement);
  // Given after the message box has closed, since that box held the focus. A null boite leaves the
  // focus alone.
  if (boite) donnerFocus(boite);
}

bool EditeurPropositions::confirmerModification() {
  bip();
  return confirmer(liste_->window(), kMessageModification, kTitreModification, Icone::Exclamation);
}

void EditeurPropositions::finirModification(bool oui, const LigneProposition& remplacement) {
  // The row is found again through the selection, which ModifierProposition set when the
  // modification began. It must be read before aucuneLigne clears it.
  const int ligne = ligneSelectionnee();
  // A null replacement tells the model that the answer was no. The list box is rewritten from the
  // model's row, and only when the model reports a change.
  if (modele_.finirModification(ligne, oui ? &remplacement : nullptr))
    liste_->item(ligne)->setText(q(modele_.ligne(ligne).texte));
  viderBoites();
  aucuneLigne();
}

bool EditeurPropositions::fermerSiAppele(const QString& nom) {
  // An empty name never matches, so an editor without a nomPropre stays open after a save.
  if (nom.isEmpty() || partage::FormAppelante != nom) return false;
  FermerFenetre(liste_->window());
  return true;
}

void EditeurPropositions::ajouterLigne(LigneProposition nouvelle) {
  // Taken before the row is moved into the model, after which its text can no longer be relied on.
  const QString texte = q(nouvelle.texte);
  const int place = regles_.triee ? modele_.ajouterTrie(std::move(nouvelle), ligneSelectionnee())
                                  : modele_.ajouter(std::move(nouvelle), ligneSelectionnee());
  // The model chooses the place, by order in a sorted list, and the list box follows it so that
  // indexes keep agreeing.
  liste_->insertItem(place, texte);
  aucuneLigne();
  viderBoites();
  reprendreSaisie();
}

// --- The saves ----------------------------------------------------------------------------------------

bool EditeurPropositions::Enregistrer() {
  // A save function set in enregistrement_ replaces both standard saves, and its result is
  // returned as it is.
  if (enregistrement_) return enregistrement_();
  return regles_.lignes == LignesEditeur::Codifiees ? EnregistrerPropositionCodifiee() : EnregistrerProposition();
}

bool EditeurPropositions::EnregistrerProposition() {
  const std::string saisi = texteDe(saisie_);
  // The check is told whether a modification is under way, as the row being modified is itself
  // among the rows compared.
  switch (examinerLibelle(saisi, modele_.lignes(), modele_.EnModification)) {
    case RefusLibelle::Vide:
    case RefusLibelle::Signe:
      refuser(kMessageIntituleVide, saisie_);
      return false;
    case RefusLibelle::Doublon:
      return refuserDoublon();
    case RefusLibelle::Aucun:
      break;
  }
  return enregistrerLigne({libelleAStocker(saisi)});
}

bool EditeurPropositions::EnregistrerPropositionCodifiee() {
  const std::string libelle = texteDe(saisie_);
  const std::string code = texteDe(code_);
  // The label is checked before the code, so with both wrong only the label is reported, and the
  // focus goes to the box at fault.
  if (rogner(libelle).empty()) {
    refuser(kMessageIntituleVide, saisie_);
    return false;
  }
  if (!codeAcceptable(regles_.genreCode, code)) {
    refuser(regles_.genreCode == GenreCode::Lettre ? kMessageCodeVide : kMessageCodeChiffres, code_);
    return false;
  }
  LigneProposition nouvelle{texteLigneCodifiee(code, regles_.separateur.toStdString(), libelle), code};
  // Skipped during a modification: a row saved unchanged would otherwise be refused as a duplicate
  // of itself.
  if (!modele_.EnModification && ligneDejaListee(modele_.lignes(), nouvelle.texte)) return refuserDoublon();
  return enregistrerLigne(std::move(nouvelle));
}

// Unlike refuser, this empties the boxes: a duplicate has to be typed anew, while a refused label
// or code stays there to be corrected.
bool EditeurPropositions::refuserDoublon() {
  bip();
  erreur(liste_->window(), kMessageLibelleExistant, kTitreEnregistrement);
  viderBoites();
  reprendreSaisie();
  return false;
}

// Ends both standard saves once the boxes are accepted. It returns true even when the user
// declines the change, because the question was answered and nothing typed was refused.
bool EditeurPropositions::enregistrerLigne(LigneProposition nouvelle) {
  if (modele_.EnModification) {
    finirModification(confirmerModification(), nouvelle);
    reprendreSaisie();
    return true;
  }
  ajouterLigne(std::move(nouvelle));
  // This may close the window, so it comes last and nothing of the editor is used after it.
  fermerSiAppele(regles_.nomPropre);
  return true;
}

// --- Press, double-click, deletion ----------------------------------------------------------------------

void EditeurPropositions::SelectionnerProposition() {
  // Clears what an earlier double-click had put in the boxes, so they do not show one row while
  // another is selected.
  viderBoites();
  modele_.selectionner();
}

void EditeurPropositions::ModifierProposition(int ligne) {
  // When the model declines the row, the boxes and the selection stay as they are.
  if (!modele_.commencerModification(ligne)) return;
  // finirModification later looks for the row through the selection, so it must be selected here.
  liste_->setCurrentRow(ligne);
  const LigneProposition& l = modele_.ligne(ligne);
  switch (regles_.lignes) {
    case LignesEditeur::Libelles:
      afficherTexteEntier(saisie_, q(rogner(l.texte)), regles_.longueurLibelle);
      break;
    case LignesEditeur::Codifiees:
      // A two-digit list's row without its code in front (a first-run breed) is a label whole.
      afficherTexteEntier(saisie_,
                          q(regles_.genreCode == GenreCode::DeuxChiffres ? libelleApresCode(l.texte, l.code)
                                                                         : libelleLigneCodifiee(l.texte)),
                          regles_.longueurLibelle);
      if (code_) code_->setText(q(codeLigneCodifiee(l)));
      break;
    case LignesEditeur::LibellesEtCodes: {
      afficherTexteEntier(saisie_, q(rogner(l.texte)), regles_.longueurLibelle);
      std::string c = l.code;
      // NUL characters go first, so that spaces standing before them end the text and are trimmed:
      // "A", a space and two NULs become "A". The work is done on a copy, and the stored code
      // keeps its form.
      std::erase(c, '\0');
      if (code_) code_->setText(q(rogner(c)));
      break;
    }
  }
  if (!regles_.focusReste) reprendreSaisie();
}

// Returning false hands the key back to the list, for another key or a row whose deletion is not
// armed. True means that the question was asked, whatever the answer.
bool EditeurPropositions::SupprimerProposition(int cle) {
  if (!estToucheSuppression(cle)) return false;
  const int ligne = ligneSelectionnee();
  if (!modele_.suppressionArmee(ligne, regles_.suppressionSansClic)) return false;
  bip();
  const bool oui = regles_.questionAttention
                       ? confirmer(liste_->window(), kMessageAttentionSuppression + QLatin1Char('\r') + kMessageSuppression,
                                   kTitreSuppressionElement, Icone::Critique)
                       : confirmer(liste_->window(), kMessageSuppression, kTitreSuppressionElement, Icone::Exclamation);
  // takeItem removes the row from the list box but leaves the item to the caller, hence the
  // delete. The model drops its own row first, under the same index.
  if (modele_.finirSuppression(ligne, oui)) delete liste_->takeItem(ligne);
  aucuneLigne();
  if (!regles_.focusReste) reprendreSaisie();
  return true;
}

// Receives a plain QObject because the list is already partly destroyed when the signal comes. A
// second call finds viewport_ null and does nothing.
void EditeurPropositions::retirerFiltres(QObject* liste) {
  if (!viewport_) return;
  viewport_->removeEventFilter(this);
  liste->removeEventFilter(this);
  viewport_ = nullptr;
}

bool EditeurPropositions::eventFilter(QObject* objet, QEvent* e) {
  // Only the presses and the keys of a live list act: a dying list and its viewport receive none,
  // and the filter is gone once the list's destruction begins.
  const QEvent::Type type = e->type();
  if (!viewport_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress))
    return false;
  if (objet == viewport_) {
    if (e->type() == QEvent::MouseButtonPress) {
      // The press arrives at the viewport, so its position is already in the coordinates indexAt
      // expects.
      const QModelIndex index = liste_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
      SelectionnerProposition();
      if (index.isValid()) return false;  // the list selects the row pressed
      aucuneLigne();                      // a press below the rows selects none
      return true;
    }
    if (e->type() == QEvent::MouseButtonDblClick) {
      const QModelIndex index = liste_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
      // The press that opens a double-click has already emptied the boxes; this fills them from
      // the row. Below the rows, -1 is passed.
      ModifierProposition(index.isValid() ? index.row() : -1);
      // Stopping the event here keeps the list's own double-click handling from running as well.
      return true;
    }
  } else if (objet == liste_ && e->type() == QEvent::KeyPress) {
    // Keys come to the list itself and mouse events to its viewport, which is why both carry the
    // filter.
    return SupprimerProposition(static_cast<QKeyEvent*>(e)->key());
  }
  return false;
}

}  // namespace korvel::ui
