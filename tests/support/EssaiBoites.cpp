/*
 * Reads and drives boxes through real Qt events, so that their own focus, key and wheel handling
 * runs. Typing goes through taper and quitter, and the calls that send events let the queued ones
 * run before they return.
 */
#include "EssaiBoites.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWindow>

#include "BoiteMasquee.h"
#include "Essai.h"

namespace korvel::test {

QString texteBoite(QWidget* boite) {
  if (auto* m = qobject_cast<ui::BoiteMasquee*>(boite)) return m->texte();
  // With an input mask, text() leaves out the blank characters, while displayText() keeps them as
  // they are on the screen.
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
  // Emptied here because taper clears only line edits without an input mask.
  if (auto* m = qobject_cast<ui::BoiteMasquee*>(boite))
    m->vider();
  else if (auto* l = qobject_cast<QLineEdit*>(boite))
    l->clear();
  taper(boite, texte);
  quitter(boite);
  traiterEvenements();
}

void tournerMolette(QWidget* sous, int crans) {
  // The position is needed twice: relative to the top-level window, and on the screen.
  QWidget* fenetre = sous->window();
  const QPoint centre = sous->rect().center();
  // Given to the window as the window system gives it (spontaneous): the window finds the widget
  // under the pointer, and the application hands a refused turn on to the widgets that hold it.
  QWheelEvent tour(sous->mapTo(fenetre, centre), sous->mapToGlobal(centre), QPoint(), QPoint(0, -120 * crans),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&tour);
  QApplication::instance()->notify(fenetre->windowHandle(), &tour);
  traiterEvenements();
}

int largeurListeOuverte(QComboBox* liste) {
  liste->showPopup();
  // Read while the list is open, as its width is fitted on opening.
  const int largeur = liste->view()->minimumWidth();
  liste->hidePopup();
  return largeur;
}

}  // namespace korvel::test
