#include "EssaiBoites.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "Essai.h"

namespace korvel::test {

QString texteBoite(QWidget* boite) {
  if (auto* m = qobject_cast<ui::BoiteMasquee*>(boite)) return m->texte();
  if (auto* l = qobject_cast<QLineEdit*>(boite)) return l->inputMask().isEmpty() ? l->text() : l->displayText();
  if (auto* c = qobject_cast<QComboBox*>(boite)) return c->currentText();
  if (auto* l = qobject_cast<QLabel*>(boite)) return l->text();
  if (auto* t = qobject_cast<QTextEdit*>(boite)) return t->toPlainText();
  if (auto* t = qobject_cast<QPlainTextEdit*>(boite)) return t->toPlainText();
  if (auto* b = qobject_cast<QAbstractButton*>(boite)) return b->text();
  return {};
}

void activer(QWidget* fenetre) {
  QWidget* w = fenetre->window();
  w->show();
  QApplication::setActiveWindow(w);
  w->activateWindow();
  if (!QTest::qWaitForWindowActive(w, 1000)) ADD_FAILURE() << "window not active";
  traiterEvenements();
}

void saisir(QWidget* boite, const QString& texte) {
  if (auto* m = qobject_cast<ui::BoiteMasquee*>(boite))
    m->vider();
  else if (auto* l = qobject_cast<QLineEdit*>(boite))
    l->clear();
  taper(boite, texte);
  quitter(boite);
  traiterEvenements();
}

}  // namespace korvel::test
