/*
 * Gives entry boxes their colours, keystroke filters and leaving checks. equiper() hangs one
 * ReglesChamp on a box as its child and event filter; the installers then fill its lists with
 * small lambdas around the plain functions, and the lists run in the order they were filled. A key
 * press goes through the key routines, then the character routines, which can drop the character
 * or have a changed one sent to the box. Leaving the box runs the checks, which may empty it and
 * ask for the focus back once the current focus change is over.
 */
#include "Champs.h"

#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "BoiteMasquee.h"
#include "Dates.h"
#include "Messages.h"
#include "Texte.h"

namespace korvel::ui {
namespace {

// On a box with the base rules, EntreeCommeTab uses Enter before the character routines run, so
// the filters meet 13 only when called directly or on a box without those rules.
constexpr int kEntree = 13;

void colorerSaisie(QWidget* boite, const QColor& texte, const QColor& fond) {
  if (!boite) return;
  QPalette p = boite->palette();
  p.setColor(QPalette::Text, texte);
  p.setColor(QPalette::Base, fond);
  boite->setPalette(p);
}

long entier(const QString& s) { return entierEnTete(s.toStdString()); }

// The size is tested first because the two indexed reads need both characters to exist.
bool deuxChiffres(const QString& s) {
  return s.size() == 2 && s[0] >= u'0' && s[0] <= u'9' && s[1] >= u'0' && s[1] <= u'9';
}

// The character code of a key press: 8 Backspace, 13 Enter, else the one printable character it
// types; 0 for keys that type nothing and for editing shortcuts (Ctrl+C, Ctrl+V, ...).
int codeCaractere(const QKeyEvent* e) {
  // Backspace is tested before the modifiers and the text: its text is not printable, so the last
  // test would give 0 and the date boxes would never see code 8.
  if (e->key() == Qt::Key_Backspace) return kRetourArriere;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return kEntree;
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  const QString t = e->text();
  if (t.size() == 1 && t[0].isPrint()) return t[0].unicode();
  return 0;
}

void reprendreFocus(QWidget* boite) {
  if (!boite) return;
  // Only a direct child counts, so the rules of a box nested inside this one are not taken for its
  // own. With rules the focus comes back later, through the event loop; without them it is given
  // at once.
  if (auto* r = boite->findChild<ReglesChamp*>(QString(), Qt::FindDirectChildrenOnly))
    r->reprendreFocus();
  else
    donnerFocus(boite);
}

}  // namespace

void ColorerChampActif(QWidget* boite) { colorerSaisie(boite, kBlanc, kBleu); }
void RetablirCouleurChamp(QWidget* boite) { colorerSaisie(boite, kNoir, kBlanc); }
QColor couleurTexte(const QWidget* boite) { return boite->palette().color(QPalette::Text); }
QColor couleurFond(const QWidget* boite) { return boite->palette().color(QPalette::Base); }

bool EntreeCommeTab(QWidget* boite, int cle) {
  if (!boite || (cle != Qt::Key_Return && cle != Qt::Key_Enter)) return false;
  // The focused control is noted before the Tab is sent, since the press moves the focus and the
  // release must go to the control that got the press. The Tab passes through that control's own
  // rules too, but it is not Enter, so this function does not call itself again.
  QWidget* avant = boite->window()->focusWidget();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(avant ? avant : boite, &tab);
  QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(avant ? avant : boite, &relache);
  return true;
}

int FiltrerCodePays(int c) {
  if (c == kEntree) return c;
  // Capitals lie 32 below their small letters: 'f' (102) becomes 'F' (70).
  if (c >= 'a' && c <= 'z') c -= 32;
  if (c < 'A' || c > 'Z') return 0;
  return c;
}

Frappe FiltrerSaisieNumerique(int c, bool boite1) {
  if (boite1 && c == '_') return {c, false};
  if (c == kEntree) return {c, false};
  // The comma is changed before the point is tested, so both keys leave by the same line as '.'.
  if (c == ',') c = '.';
  if (c == '.') return {c, false};
  if (boite1 && c >= 'a' && c <= 'z') return {c - 32, false};
  if (c >= '0' && c <= '9') return {c, false};
  return {0, true};
}

Frappe FiltrerChiffres(int c) {
  if (c == kEntree || (c >= '0' && c <= '9')) return {c, false};
  return {0, true};
}

int echecsControleDate(const QString& texte) {
  if (texte == QLatin1String(kDateVide)) return 0;
  QString t = texte;
  int echecs = 0;
  // A failed test replaces the working text, and the lambdas below read that text afresh at each
  // call. "32/01/2020" fails on the day, then on the emptied month and year: 3. "31/04/2021" fails
  // on the month's length, then on the year: 2.
  const auto echec = [&] {
    ++echecs;
    t = QLatin1String(kDateVide);
  };
  // A day or a month is read from its two characters; a half-typed one ("1_") is refused
  // rather than kept as a date that no computation could read.
  const auto jour = [&] { return deuxChiffres(t.left(2)) ? entier(t.left(2)) : 0L; };
  const auto mois = [&] { return deuxChiffres(t.mid(3, 2)) ? entier(t.mid(3, 2)) : 0L; };
  const auto annee = [&] { return entier(t.right(4)); };
  if (jour() < 1 || jour() > 31) echec();
  if (mois() < 1 || mois() > 12) echec();
  if (mois() == 2 && jour() > 29) echec();
  // Read after the February test: if that one failed, the month is now 0 and the 30-day test
  // cannot fail as well.
  const long m = mois();
  if ((m == 4 || m == 6 || m == 9 || m == 11) && jour() > 30) echec();
  if (annee() < 1900) echec();
  return echecs;
}

bool EffacerDate(BoiteMasquee* boite, int caractere) {
  if (!boite || caractere != kRetourArriere) return false;
  bip();
  boite->vider();
  boite->setFocus(Qt::OtherFocusReason);
  return true;
}

bool ControlerDate(BoiteMasquee* boite) {
  if (!boite) return true;
  RetablirCouleurChamp(boite);
  const int echecs = echecsControleDate(boite->texte());
  if (echecs == 0) return true;
  for (int i = 0; i < echecs; ++i) bip();
  boite->vider();
  // This usually runs while the focus is on its way out, so an equipped box asks for it back after
  // the change instead of during it.
  reprendreFocus(boite);
  return false;
}

bool datesAcceptees(bool& refusee, std::span<BoiteMasquee* const> dates) {
  // The earlier refusal is used up here: this save stops, and the next attempt goes on to test the
  // boxes themselves.
  if (refusee) {
    refusee = false;
    return false;
  }
  // The count is taken without side effects first, so ControlerDate recolours and empties only a
  // box that fails, and the search stops at the first one. The pointers must not be null.
  for (BoiteMasquee* b : dates)
    if (echecsControleDate(b->texte()) > 0) {
      ControlerDate(b);
      return false;
    }
  return true;
}

bool ControlerPeriode(BoiteMasquee* boite, BoiteMasquee* debut, BoiteMasquee* fin, const QString& titre) {
  if (!boite) return true;
  RetablirCouleurChamp(boite);
  if (boite->texte() == QLatin1String(kDateVide)) return true;
  bool garde = ControlerDate(boite);
  // The texts are read again here because ControlerDate may just have emptied one of them. With
  // 05/03/2021 and 01/02/2021 the keys 20210305 and 20210201 are in the wrong order and the period
  // is refused.
  if (debut && fin && cleDate(debut->texte().toStdString()) > cleDate(fin->texte().toStdString())) {
    erreur(boite->window(), kDatesNonConcordantes, titre);
    boite->vider();
    garde = false;
  }
  return garde;
}

bool ValiderPeriode(QWidget* fenetre, const QString& debut, const QString& fin, const QString& titre) {
  if (cleDate(debut.toStdString()) <= cleDate(fin.toStdString())) return true;
  erreur(fenetre, kDatesNonConcordantes, titre);
  return false;
}

bool ValiderPeriode(QWidget* fenetre, BoiteMasquee* debut, BoiteMasquee* fin, const QString& titre, bool viderDebut) {
  if (!debut || !fin) return false;
  // "15/03/2021" gives 15 and goes on, the empty mask gives 0. Without this test an empty end
  // would be accepted, since its key sorts after every date.
  if (lireNombre(fin->texte()) == 0) {
    bip();
    return false;
  }
  if (ValiderPeriode(fenetre, debut->texte(), fin->texte(), titre)) return true;
  if (viderDebut) debut->vider();
  return false;
}

bool codePaysCorrect(const QString& texte) { return texte.size() == 2; }

bool ControlerCodePays(QLineEdit* boite, const QString& message) {
  if (!boite) return true;
  if (!codePaysCorrect(boite->text())) {
    erreur(boite->window(), message);
    return false;
  }
  RetablirCouleurChamp(boite);
  return true;
}

double lireNombre(const QString& texte) { return nombreEnTete(texte.toStdString()); }

int FiltrerSaisieAdresse(int c) {
  if (c == kRetourArriere || c == kEntree || c == ' ' || (c >= '0' && c <= '9')) return c;
  return 0;
}

int FiltrerSaisieSurface(int c) {
  // The comma and the point are settled before the address filter is asked, as it would drop both.
  if (c == ',') return '.';
  if (c == '.') return c;
  return FiltrerSaisieAdresse(c);
}

void afficherTexteEntier(QLineEdit* boite, const QString& texte, int limite) {
  if (!boite) return;
  // The limit must grow before the text is set, because QLineEdit cuts a text to its current
  // maximum length. With a limit of 10, a stored text of 14 characters raises it to 14.
  boite->setMaxLength(std::max(limite, static_cast<int>(texte.size())));
  boite->setText(texte);
}

void choisirLigneEgale(QComboBox* liste, const std::string& champ) {
  if (!liste) return;
  const std::string cherche = rogner(champ);
  for (int i = 0; i < liste->count(); ++i)
    if (rogner(liste->itemText(i).toStdString()) == cherche) liste->setCurrentIndex(i);
}

// ---------------------------------------------------------------------------------------------

ReglesChamp::ReglesChamp(QWidget* boite) : QObject(boite), boite_(boite), classe_(boite->metaObject()) {
  // The box is the parent, so Qt deletes the rules with it. classe_ holds the box's class as it
  // reads now, which eventFilter compares later; rules made inside a base class's constructor
  // would record only that base class.
  setObjectName(QStringLiteral("ReglesChamp"));
  boite->installEventFilter(this);
}

void ReglesChamp::reprendreFocus() {
  QPointer<QWidget> b = boite_;
  // A zero timer fires when control is back in the event loop, after the focus change. Having
  // `this` as context cancels the call if the rules are gone.
  QTimer::singleShot(0, this, [this, b] {
    if (!b) return;
    // Cleared here too, because a box that already holds the focus gets no FocusIn to do it.
    quitteDeja_ = false;
    donnerFocus(b);
  });
}

bool ReglesChamp::eventFilter(QObject* objet, QEvent* e) {
  // While the box is being destroyed (its own class's part already gone, as when its window is
  // deleted with the focus in it) its routines must not run: its class then reads as a base one.
  if (objet != boite_ || !boite_->metaObject()->inherits(classe_)) return false;
  switch (e->type()) {
    case QEvent::FocusIn: {
      quitteDeja_ = false;
      // A routine may delete the box, and these rules with it, so the pointer is checked after
      // each call before the list is touched again. A routine must not add to the list being
      // walked, since that could move its elements.
      QPointer<ReglesChamp> vivant = this;
      for (auto& f : entree_) {
        f();
        if (!vivant) return false;
      }
      return false;
    }
    case QEvent::FocusOut: {
      const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
      if (raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason ||
          raison == Qt::MenuBarFocusReason)
        return false;
      // A box of a window that is being hidden or destroyed is not left by the user. (A window
      // never shown, as tests drive them, still runs its checks.)
      const bool masquee =
          boite_->window()->testAttribute(Qt::WA_WState_ExplicitShowHide) && !boite_->isVisible();
      if (quitteDeja_ || masquee) return false;
      // Set before the routines run, so that a focus loss they cause themselves does not start the
      // checks a second time.
      quitteDeja_ = true;
      QPointer<ReglesChamp> vivant = this;
      for (auto& f : sorties_) {
        f();
        if (!vivant) return false;
      }
      emit quitte();
      return false;
    }
    case QEvent::KeyPress:
      // This is the changed key that touche() is sending: it goes straight to the box, otherwise
      // the filters would run on it again.
      if (relais_) return false;
      return touche(static_cast<QKeyEvent*>(e));
    default:
      return false;
  }
}

bool ReglesChamp::touche(QKeyEvent* e) {
  // Typing means the box is in use again, so its next leaving is checked even if no FocusIn came
  // in between.
  quitteDeja_ = false;
  QPointer<ReglesChamp> vivant = this;
  for (auto& f : touches_) {
    if (f(e->key())) return true;
    // True stops the key here, as the box it was meant for no longer exists.
    if (!vivant) return true;
  }
  const int code = codeCaractere(e);
  if (code == 0 || caracteres_.empty()) return false;
  int c = code;
  for (auto& f : caracteres_) {
    // Each routine receives what the one before it left, and a 0 ends the chain.
    f(c);
    if (!vivant) return true;
    if (c == 0) break;
  }
  // An unchanged character needs nothing more: the original event goes on to the box. A comma in a
  // number box (44) comes out as a point (46) and takes the path below instead.
  if (c == code) return false;
  if (c == 0) return true;
  // The routine changed the character: the box receives the new one instead.
  QKeyEvent remplace(QEvent::KeyPress, e->key(), e->modifiers(), QString(QChar(c)));
  relais_ = true;
  QApplication::sendEvent(boite_, &remplace);
  // Sending the key may also have destroyed the box and these rules, so the flag is written only
  // if they are still there.
  if (vivant) relais_ = false;
  return true;
}

ReglesChamp* equiper(QWidget* boite) {
  if (!boite) return nullptr;
  if (auto* r = boite->findChild<ReglesChamp*>(QString(), Qt::FindDirectChildrenOnly)) return r;
  return new ReglesChamp(boite);
}

namespace {

// The colours and Enter of a box, once whatever the installers called on it.
ReglesChamp* reglesDeBase(QWidget* boite) {
  // The installers need a real box: equiper() gives null for a null one, and the result is used at
  // once.
  ReglesChamp* r = equiper(boite);
  if (r->property("korvelBase").toBool()) return r;
  r->setProperty("korvelBase", true);
  // Installed ahead of the installer's own rules, so Enter has become Tab before they see it. The
  // lambdas may hold the plain pointer because the rules never outlive their box.
  r->surEntree([boite] { ColorerChampActif(boite); });
  r->surTouche([boite](int cle) { return EntreeCommeTab(boite, cle); });
  return r;
}

// True the first time a rule of that kind is installed on the box.
bool premiereFois(ReglesChamp* r, const char* genre) {
  // The question also sets the mark, a dynamic property on the rules. On a later call the
  // installer returns early, so the options given the first time (`boite1`, `maximum`, the
  // message) stay in force.
  if (r->property(genre).toBool()) return false;
  r->setProperty(genre, true);
  return true;
}

}  // namespace

ReglesChamp* installerChampTexte(QLineEdit* boite) {
  ReglesChamp* r = reglesDeBase(boite);
  if (!premiereFois(r, "korvelTexte")) return r;
  r->surSortie([boite] { RetablirCouleurChamp(boite); });
  return r;
}

ReglesChamp* installerChampEffacable(QLineEdit* boite) {
  ReglesChamp* r = installerChampTexte(boite);
  if (!premiereFois(r, "korvelEffacable")) return r;
  r->surTouche([boite](int cle) {
    if (cle != Qt::Key_Backspace && cle != Qt::Key_Delete && cle != Qt::Key_Cancel) return false;
    boite->setText(QString());
    // Using the key here keeps it from the character filters and from the box's own editing.
    return true;
  });
  return r;
}

ReglesChamp* installerChampNombre(QLineEdit* boite, bool boite1) {
  ReglesChamp* r = reglesDeBase(boite);
  if (!premiereFois(r, "korvelNombre")) return r;
  r->surCaractere([boite, boite1](int& c) {
    const Frappe f = FiltrerSaisieNumerique(c, boite1);
    if (f.viderBoite) boite->setText(QString());
    c = f.caractere;
  });
  r->surSortie([boite] { RetablirCouleurChamp(boite); });
  return r;
}

ReglesChamp* installerChampChiffres(QLineEdit* boite, long maximum) {
  ReglesChamp* r = reglesDeBase(boite);
  if (!premiereFois(r, "korvelChiffres")) return r;
  r->surCaractere([boite, maximum](int& c) {
    const Frappe f = FiltrerChiffres(c);
    if (f.viderBoite) boite->setText(QString());
    c = f.caractere;
    // Enter and a dropped key add no digit, so they skip the limit.
    if (c < '0' || c > '9') return;
    // The text the digit would give, typed over the selection at the cursor.
    QString t = boite->text();
    int position = boite->cursorPosition();
    if (boite->hasSelectedText()) {
      // With "27" selected in "3276", typing 1 removes it to leave "36" and inserts at position 1,
      // giving "316".
      position = boite->selectionStart();
      t.remove(position, boite->selectedText().size());
    }
    t.insert(position, QChar(c));
    bool lu = false;
    const qlonglong valeur = t.toLongLong(&lu);
    // With the limit 32767, typing 8 after "3276" would give 32768 and is refused. A text that
    // cannot be read as a 64-bit number is refused too.
    if (!lu || valeur > maximum) {
      bip();
      c = 0;
    }
  });
  r->surSortie([boite] { RetablirCouleurChamp(boite); });
  return r;
}

ReglesChamp* installerChampCodePays(QLineEdit* boite, const QString& message) {
  ReglesChamp* r = reglesDeBase(boite);
  if (!premiereFois(r, "korvelCodePays")) return r;
  r->surCaractere([](int& c) { c = FiltrerCodePays(c); });
  r->surSortie([boite, message] { ControlerCodePays(boite, message); });
  return r;
}

namespace {

// Colours, Enter as Tab and Backspace of a date box; true the first time (its leaving check is
// then to be installed).
bool saisieDate(ReglesChamp* r, BoiteMasquee* boite) {
  // The date and period installers share this mark, so the first one called on a box decides which
  // leaving check it has.
  if (!premiereFois(r, "korvelDate")) return false;
  r->surCaractere([boite](int& c) {
    // The 0 keeps Backspace from reaching the box, which has already been emptied.
    if (EffacerDate(boite, c)) c = 0;
  });
  return true;
}

}  // namespace

ReglesChamp* installerChampDate(BoiteMasquee* boite) {
  ReglesChamp* r = reglesDeBase(boite);
  if (saisieDate(r, boite)) r->surSortie([boite] { ControlerDate(boite); });
  return r;
}

ReglesChamp* installerChampPeriode(BoiteMasquee* boite, BoiteMasquee* debut, BoiteMasquee* fin, const QString& titre) {
  ReglesChamp* r = reglesDeBase(boite);
  if (saisieDate(r, boite)) {
    // The two period boxes may be deleted before this one; the guarded pointers then read as null
    // and ControlerPeriode leaves out the comparison.
    QPointer<BoiteMasquee> d = debut, f = fin;
    r->surSortie([boite, d, f, titre] { ControlerPeriode(boite, d, f, titre); });
  }
  return r;
}

ReglesChamp* installerChampAdresse(QLineEdit* boite) {
  ReglesChamp* r = installerChampTexte(boite);
  if (!premiereFois(r, "korvelAdresse")) return r;
  r->surCaractere([](int& c) { c = FiltrerSaisieAdresse(c); });
  return r;
}

ReglesChamp* installerChampSurface(QLineEdit* boite) {
  ReglesChamp* r = installerChampTexte(boite);
  if (!premiereFois(r, "korvelSurface")) return r;
  r->surCaractere([](int& c) { c = FiltrerSaisieSurface(c); });
  return r;
}

bool dateExigee(BoiteMasquee* boite, const QString& message, const QString& titre) {
  const std::string texte = boite->texte().toStdString();
  // All three tests are needed: echecsControleDate counts no failure for an empty date, so it
  // could not refuse one by itself.
  if (datePresente(texte) && lireDate(texte) && echecsControleDate(boite->texte()) == 0) return true;
  refuser(boite, message, titre);
  return false;
}

ReglesChamp* installerChampHeure(BoiteMasquee* boite) {
  ReglesChamp* r = installerChampTexte(boite);
  r->surCaractere([boite](int& c) {
    if (c != kRetourArriere) return;
    bip();
    boite->vider();
    boite->setFocus(Qt::OtherFocusReason);
    c = 0;
  });
  // A wrong time beeps once however many tests fail, unlike a date. equiper() finds the rules
  // already on the box, and their delayed focus return is used because this runs during the
  // leaving.
  r->surSortie([boite] {
    RetablirCouleurChamp(boite);
    if (echecsControleHeure(boite->texte().toStdString()) == 0) return;
    bip();
    boite->vider();
    equiper(boite)->reprendreFocus();
  });
  return r;
}

}  // namespace korvel::ui
