// The message boxes of the program's own service: French buttons (Qt's translations loaded, as the
// program loads them at start-up), No as the default answer, no minimize or maximize button.
#include <QAbstractButton>
#include <QMessageBox>

#include "Essai.h"
#include "Messages.h"

namespace korvel {
namespace {

QString texteBouton(QMessageBox& b, QMessageBox::StandardButton s) {
  QAbstractButton* bouton = b.button(s);
  return bouton ? bouton->text().remove('&') : QString();
}

TEST(BoitesDeMessages, AConfirmationAsksOuiOrNonWithNonAsDefault) {
  auto b = ui::boiteMessage(nullptr, {"CONFIRMATION DE LA SUPPRESSION ?", "Suppression d'un animal",
                                      ui::Icone::Exclamation, true});
  EXPECT_EQ(texteBouton(*b, QMessageBox::Yes), "Oui");
  EXPECT_EQ(texteBouton(*b, QMessageBox::No), "Non");
  EXPECT_EQ(b->defaultButton(), b->button(QMessageBox::No));
  EXPECT_EQ(b->text(), "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(b->windowTitle(), "Suppression d'un animal");
  EXPECT_EQ(b->icon(), QMessageBox::Warning);
}

TEST(BoitesDeMessages, AMessageHasOneButtonACaptionAndACloseBoxOnly) {
  auto b = ui::boiteMessage(nullptr, {"Catégorie - Veuillez choisir la catégorie", "", ui::Icone::Critique, false});
  EXPECT_EQ(b->buttons().size(), 1);
  EXPECT_NE(b->button(QMessageBox::Ok), nullptr);
  EXPECT_EQ(b->icon(), QMessageBox::Critical);
  const Qt::WindowFlags f = b->windowFlags();
  EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(f & Qt::WindowTitleHint);
}

TEST(BoitesDeMessages, QtsOwnDialogsSpeakFrench) {
  // Any of Qt's own texts: the standard buttons of its dialogs.
  QMessageBox b(QMessageBox::NoIcon, "", "", QMessageBox::Cancel | QMessageBox::Save | QMessageBox::Close);
  EXPECT_EQ(texteBouton(b, QMessageBox::Cancel), "Annuler");
  EXPECT_EQ(texteBouton(b, QMessageBox::Save), "Enregistrer");
  EXPECT_EQ(texteBouton(b, QMessageBox::Close), "Fermer");
  EXPECT_EQ(QLocale().language(), QLocale::French);
}

}  // namespace
}  // namespace korvel
