/*
 * Puts a text on the clipboard; without a clipboard, nothing is done.
 */
#include "PressePapiers.h"

#include <QClipboard>
#include <QGuiApplication>

namespace korvel::app {

void copierDansPressePapiers(const QString& texte) {
  if (QClipboard* c = QGuiApplication::clipboard()) c->setText(texte);
}

}  // namespace korvel::app
