/*
 * Builds a list editor window from its DessinEditeurListe and links its loading and closing to the
 * list's file. The constructor places the controls, widening what the fonts require, and hands
 * them to an EditeurPropositions that does the editing. chargement fills the rows, fits the window
 * to them and then shows it; dechargement writes the rows back. dessin_.largeurTwips is kept equal
 * to the widened size, because chargement places the window from it.
 */
#include "FenetresTypes.h"
#include "EditeurListe.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "Conversions.h"
#include "EditeursListes.h"
#include "Messages.h"

namespace korvel::ui {
namespace {

// A caption of the editor: white bold text on the editor's label colour, at least as wide as its
// design and never cut.
QLabel* legende(const QString& texte, const QString& nom, QWidget* parent, const QColor& fond, int gauche, int haut,
                int largeur) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  QFont gras = parent->font();
  gras.setBold(true);
  l->setFont(gras);
  ui::colorerFond(l, fond);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  // The label is measured once its bold font is set, since bold text runs wider than plain.
  l->setGeometry(twipsEnPixels(gauche), twipsEnPixels(haut), std::max(twipsEnPixels(largeur), largeurLegende(l, texte)),
                 twipsEnPixels(255));
  return l;
}

}  // namespace

EditeurListe::EditeurListe(DessinEditeurListe dessin, QWidget* parent) : Feuille(parent), dessin_(std::move(dessin)) {
  setWindowTitle(dessin_.titre);
  // Set before the controls are created: they inherit this font, and the widths below are measured
  // with it.
  QFont police = font();
  police.setPointSize(8);
  setFont(police);
  const bool avecCode = dessin_.regles.lignes != LignesEditeur::Libelles;

  auto* cadre = new QFrame(this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  ui::colorerFond(cadre, dessin_.cadre);

  liste_ = new QListWidget(cadre);
  liste_->setObjectName(QStringLiteral("List1"));
  placerControle(liste_, 120, 360, 2640, 2595);

  legende(QStringLiteral(" Intitulé"), QStringLiteral("Label1"), cadre, dessin_.etiquette, 120, 3120, 735);
  texte_ = new QLineEdit(cadre);
  texte_->setObjectName(QStringLiteral("Text1"));
  placerControle(texte_, 120, 3360, 2640, 285);

  // The leftmost place the button may take. It stays 0 without a code box, which leaves the button
  // where it was designed.
  int droite = 0;
  if (avecCode) {
    QLabel* l2 = legende(dessin_.legendeCode, QStringLiteral("Label2"), cadre, dessin_.etiquette,
                         dessin_.gaucheLegendeCode, 3840, dessin_.largeurLegendeCode);
    code_ = new QLineEdit(cadre);
    code_->setObjectName(QStringLiteral("Text2"));
    // The box stays after its caption when the caption had to widen.
    const int gauche = std::max(twipsEnPixels(dessin_.gaucheCode), l2->geometry().right() + 1);
    // As wide as its design, and never too narrow for the widest code it takes.
    const int longueur = dessin_.regles.lignes == LignesEditeur::Codifiees
                             ? (dessin_.regles.genreCode == GenreCode::Lettre ? 1 : 2)
                             : dessin_.longueurCode;
    // The box is measured on the widest text it should hold: one W for a letter code, two zeros
    // for a two-digit code, longueurCode zeros in the other windows.
    const QChar large = dessin_.regles.genreCode == GenreCode::Lettre &&
                                dessin_.regles.lignes == LignesEditeur::Codifiees
                            ? QLatin1Char('W')
                            : QLatin1Char('0');
    const int utile = code_->fontMetrics().horizontalAdvance(QString(longueur, large)) + 12;
    code_->setMaxLength(longueur);
    code_->setGeometry(gauche, twipsEnPixels(3840), std::max(twipsEnPixels(dessin_.largeurCode), utile),
                       twipsEnPixels(285));
    droite = code_->geometry().right() + 4;
  }

  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), cadre);
  enregistrer_->setObjectName(QStringLiteral("Command1"));
  enregistrer_->setAutoDefault(true);
  const int largeurBouton = std::max(twipsEnPixels(1095), largeurLegende(enregistrer_, enregistrer_->text()));
  enregistrer_->setGeometry(std::max(twipsEnPixels(1680), droite), twipsEnPixels(3840), largeurBouton,
                            twipsEnPixels(375));

  // The window as designed, wider when the button had to move or widen.
  const int largeur = std::max(twipsEnPixels(dessin_.largeurTwips), enregistrer_->geometry().right() + twipsEnPixels(120));
  // largeur is in pixels and the design in twips, 15 to the pixel: a window that needs 200 pixels
  // asks for 3000 twips, and a wider design is kept.
  dessin_.largeurTwips = std::max(dessin_.largeurTwips, largeur * 15);
  setFixedSize(twipsEnPixels(dessin_.largeurTwips), twipsEnPixels(dessin_.hauteurTwips));
  // Placed after setFixedSize, so that width() is already the final width and the frame covers the
  // window.
  cadre->setGeometry(0, 0, std::max(twipsEnPixels(2895), width()), twipsEnPixels(4335));

  // Without a code box, the label box leads straight to the button.
  setTabOrder(texte_, code_ ? static_cast<QWidget*>(code_) : enregistrer_);
  if (code_) setTabOrder(code_, enregistrer_);
  setTabOrder(enregistrer_, liste_);

  // The editor makes the list its parent, so it is destroyed with the list and is not deleted
  // here. code_ is null in the label-only windows.
  editeur_ = new EditeurPropositions(liste_, texte_, code_, dessin_.regles);
  connect(enregistrer_, &QPushButton::clicked, editeur_, [this] { editeur_->Enregistrer(); });
}

QLabel* EditeurListe::ajouterLegende(const QString& texte, const QString& nom, int gauche, int haut, int largeur) {
  // The frame is not kept as a member; it is found again as the list's parent.
  return legende(texte, nom, liste_->parentWidget(), dessin_.etiquette, gauche, haut, largeur);
}

void EditeurListe::chargement() {
  if (dessin_.liste.empty())
    editeur_->remplir({});
  else
    editeur_->ChargerListeCodifiee(dessin_.liste);
  // Comes after the filling, whose rows it measures, and before the placing, which uses the width
  // it may have raised.
  elargirAuxLignes();
  MettreAuPremierPlan(dessin_.gaucheTwips, dessin_.hautTwips, dessin_.largeurTwips, dessin_.hauteurTwips);
  editeur_->viderBoites();
  texte_->setFocus(Qt::OtherFocusReason);
}

void EditeurListe::elargirAuxLignes() {
  int plusLongue = 0;
  for (int i = 0; i < liste_->count(); ++i)
    plusLongue = std::max(plusLongue, liste_->fontMetrics().horizontalAdvance(liste_->item(i)->text()));
  // The text, both frame edges, room for a scroll bar and 8 pixels more: a row of 250 with a frame
  // of 1 and a bar of 17 needs 250 + 2 + 17 + 8 = 277. A list already that wide is left alone, so
  // this step never narrows it.
  const int utile = plusLongue + 2 * liste_->frameWidth() + liste_->verticalScrollBar()->sizeHint().width() + 8;
  if (utile <= liste_->width()) return;
  liste_->resize(utile, liste_->height());
  const int largeur = std::max(width(), liste_->geometry().right() + twipsEnPixels(135));
  // Window, frame and design width grow together; a frame left at its old size would cut the
  // widened list.
  dessin_.largeurTwips = largeur * 15;
  setFixedSize(largeur, height());
  if (QWidget* cadre = liste_->parentWidget()) cadre->resize(std::max(cadre->width(), largeur), cadre->height());
}

void EditeurListe::dechargement() {
  // A failed write is shown but does not stop the closing: the other editors are still brought
  // back. An empty path writes nothing.
  if (!dessin_.liste.empty())
    if (const Resultat r = editeur_->EcrireListeCodifiee(dessin_.liste, dessin_.forme); !r) erreur(this, q(r.message));
  ReafficherEditeursPropAnim(dessin_.editeursReaffiches, objectName());
}

}  // namespace korvel::ui
