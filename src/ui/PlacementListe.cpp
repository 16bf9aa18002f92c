#include "PlacementListe.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <optional>

#include "AjustementFenetre.h"

namespace korvel::ui {

QMargins bordsFenetre(const QWidget* fenetre, const QMargins& parDefaut) {
  if (!fenetre) return parDefaut;
  const QRect interieur = fenetre->geometry(), cadre = fenetre->frameGeometry();
  if (cadre != interieur)
    return QMargins(interieur.left() - cadre.left(), interieur.top() - cadre.top(), cadre.right() - interieur.right(),
                    cadre.bottom() - interieur.bottom());
  if (fenetre->windowHandle()) {
    const QMargins m = fenetre->windowHandle()->frameMargins();
    if (!m.isNull()) return m;
  }
  return parDefaut;
}

int boutonsSous(const QWidget* fenetre, QPoint coin, const QMargins& bords, const QRect& cadre) {
  if (!fenetre) return 0;
  const QPoint interieur = coin + QPoint(bords.left(), bords.top());
  int n = 0;
  for (const QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(fenetre)) continue;
    const QRect r(interieur + b->mapTo(fenetre, QPoint(0, 0)), b->size());
    if (r.intersects(cadre)) ++n;
  }
  return n;
}

void placerHorsDe(QWidget* liste, const QWidget* feuille) {
  if (!liste || !feuille || !liste->isVisible() || !feuille->isVisible()) return;
  // Until the desktop has framed the list, its frame is taken as wide as the sheet's.
  const QMargins bordsFeuille = bordsFenetre(feuille);
  const QMargins bords = bordsFenetre(liste, bordsFeuille);
  const QRect feuilleCadre = feuille->geometry().marginsAdded(bordsFeuille);
  const QRect cadre = liste->geometry().marginsAdded(bords);
  if (!cadre.intersects(feuilleCadre)) return;

  QScreen* ecran = feuille->screen();
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  if (!ecran) return;
  // Below the menu bar of the window that opened the list, as every window is placed.
  const QRect zone = zoneSousBarreOuvrante(liste, cadre, ecran->availableGeometry());
  const auto dansZone = [&](QPoint p) {
    p.setX(std::clamp(p.x(), zone.left(), std::max(zone.left(), zone.right() + 1 - cadre.width())));
    p.setY(std::clamp(p.y(), zone.top(), std::max(zone.top(), zone.bottom() + 1 - cadre.height())));
    return p;
  };
  const QPoint ici = dansZone(cadre.topLeft());
  const std::array<QPoint, 4> places = {
      QPoint(ici.x(), feuilleCadre.top() - cadre.height()),  // above
      QPoint(ici.x(), feuilleCadre.bottom() + 1),            // below
      QPoint(feuilleCadre.right() + 1, ici.y()),             // on the right
      QPoint(feuilleCadre.left() - cadre.width(), ici.y()),  // on the left
  };
  // A window's position is that of its frame.
  for (const QPoint p : places) {
    const QRect r(p, cadre.size());
    if (zone.contains(r) && !r.intersects(feuilleCadre)) {
      liste->move(p);
      return;
    }
  }
  // No room for the whole list: its buttons clear of the sheet, with as little of it under the
  // sheet as can be; its own place first, when its buttons are clear there.
  const auto couvert = [&](QPoint p) {
    const QRect r = QRect(p, cadre.size()) & feuilleCadre;
    return static_cast<long long>(r.width()) * r.height();
  };
  std::optional<QPoint> choisie;
  for (const QPoint p : {cadre.topLeft(), dansZone(places[0]), dansZone(places[1]), dansZone(places[2]),
                         dansZone(places[3])}) {
    if (boutonsSous(liste, p, bords, feuilleCadre) != 0) continue;
    if (!choisie || couvert(p) < couvert(*choisie)) choisie = p;
  }
  if (choisie && *choisie != cadre.topLeft()) liste->move(*choisie);
}

}  // namespace korvel::ui
