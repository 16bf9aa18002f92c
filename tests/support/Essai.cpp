#include "Essai.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "Dates.h"
#include "Impression.h"
#include "Initialisation.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel::test {

OubliFenetres::OubliFenetres() : connues_(ui::fenetresEnregistrees()) {}

OubliFenetres::~OubliFenetres() {
  for (const QString& nom : ui::fenetresEnregistrees())
    if (!connues_.contains(nom)) ui::retirerFenetre(nom);
}

EssaiFenetres::EssaiFenetres() {
  partage::reinitialiser();
  // Today is the day the test starts, for the whole test (one passing midnight changes nothing).
  fixerAujourdhui(std::nullopt);
  fixerJour(aujourdhui());
  auto m = std::make_unique<ui::ReponsesScriptees>();
  messages_ = m.get();
  ui::installerServiceMessages(std::move(m));
  // No test ever waits on a printer dialog: printing is cancelled unless a test prints to PDF.
  ui::installerServiceImpression(std::make_unique<ui::ImpressionAnnulee>());
  const Resultat r = preparerDonnees();
  EXPECT_TRUE(r.ok) << r.message;
}

EssaiFenetres::~EssaiFenetres() {
  // As the animal reference hub does before it closes its editors: with "PropAnim" left in
  // FormAppelante, each closing editor would load the others again.
  partage::FormAppelante.clear();
  ui::dechargerTout();
  traiterEvenements();
  ui::installerServiceMessages(nullptr);
  ui::installerServiceImpression(nullptr);
  partage::reinitialiser();
  // A date set for the test is not left to the next one.
  fixerAujourdhui(std::nullopt);
}

void EssaiFenetres::fixerJour(DateCivile jour) {
  fixerAujourdhui(jour);
  partage::DateDuJour = QString::fromStdString(dateDuJourSysteme());
}

QStringList EssaiFenetres::textesAffiches() const {
  QStringList t;
  for (const auto& m : messages_->journal) t << m.texte;
  return t;
}

QWidget* controle(QWidget* racine, const QString& nom) {
  if (!racine) return nullptr;
  if (racine->objectName() == nom) return racine;
  return racine->findChild<QWidget*>(nom);
}

QAction* action(QWidget* racine, const QString& nom) {
  if (!racine) return nullptr;
  const auto actions = racine->findChildren<QAction*>();
  for (QAction* a : actions)
    if (a->objectName() == nom) return a;
  for (QAction* a : actions)
    if (QString(a->text()).remove('&') == nom) return a;
  return nullptr;
}

bool cliquer(QWidget* racine, const QString& nom) {
  if (auto* b = qobject_cast<QAbstractButton*>(controle(racine, nom))) {
    b->click();
    return true;
  }
  for (auto* b : racine->findChildren<QAbstractButton*>())
    if (QString(b->text()).remove('&') == nom) {
      b->click();
      return true;
    }
  if (QAction* a = action(racine, nom)) {
    a->trigger();
    return true;
  }
  return false;
}

void taper(QWidget* boite, const QString& texte) {
  boite->setFocus();
  QApplication::setActiveWindow(boite->window());
  if (auto* l = qobject_cast<QLineEdit*>(boite)) {
    if (l->inputMask().isEmpty()) l->clear();
    l->setCursorPosition(0);
  }
  for (const QChar c : texte) QTest::keyClick(boite, c.toLatin1() ? c.toLatin1() : ' ');
}

void touche(QWidget* boite, int cle, const QString& texte) {
  QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier, texte);
  QApplication::sendEvent(boite, &appui);
  QKeyEvent relache(QEvent::KeyRelease, cle, Qt::NoModifier, texte);
  QApplication::sendEvent(boite, &relache);
}

void quitter(QWidget* boite) {
  QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(boite, &e);
  boite->clearFocus();
}

bool choisir(QComboBox* combo, const QString& texte) {
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemText(i).trimmed() == texte.trimmed()) {
      combo->setCurrentIndex(i);
      return true;
    }
  return false;
}

void traiterEvenements() {
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
}

void attendreCadre(QWidget* fenetre) {
  traiterEvenements();
  const QString plateforme = QGuiApplication::platformName();
  if (!fenetre || plateforme == QLatin1String("offscreen") || plateforme == QLatin1String("minimal")) return;
  if (!QTest::qWaitFor([fenetre] { return fenetre->frameGeometry() != fenetre->geometry(); }, 2000)) return;
  // The desktop moves a window it frames, and the program places it again: until it stays put
  // for a few looks.
  QRect avant = fenetre->frameGeometry();
  for (int i = 0, calme = 0; i < 40 && calme < 4; ++i) {
    QTest::qWait(50);
    traiterEvenements();
    calme = fenetre->frameGeometry() == avant ? calme + 1 : 0;
    avant = fenetre->frameGeometry();
  }
}

}  // namespace korvel::test
