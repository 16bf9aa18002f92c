// A drop-down list filled in one step: its items, their data, the search of a text, the emptying,
// and an editable list's text; a list box filled in one step: its items, their data, the item a
// later change of data reaches, the selection.
#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AjustementFenetre.h"
#include "ListeEnBloc.h"

namespace korvel {
namespace {

// 600 rows of "a" with `texte` in row 300, as a block of UTF-8 texts and as the same texts one by one.
std::pair<ui::TextesEnBloc, std::vector<ui::ElementListe>> listeAvecAuMilieu(const std::string& texte) {
  ui::TextesEnBloc bloc;
  std::vector<ui::ElementListe> elements;
  for (int k = 0; k < 600; ++k) {
    const std::string& t = k == 300 ? texte : std::string("a");
    bloc.ajouter(t, k);
    elements.push_back({QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())), k});
  }
  return {std::move(bloc), std::move(elements)};
}

TEST(ListeEnBloc, BehavesAsAListFilledItemByItem) {
  QComboBox liste;
  liste.setEditable(true);
  liste.setEditText(QStringLiteral("ancien"));
  ui::remplirEnBloc(&liste, {{QStringLiteral("0001 Brebis"), 1}, {QStringLiteral("0007 Agnelles"), 7}, {QStringLiteral("Sans"), {}}});
  EXPECT_EQ(liste.count(), 3);
  EXPECT_EQ(liste.currentIndex(), -1);
  EXPECT_TRUE(liste.currentText().isEmpty());
  EXPECT_EQ(liste.itemText(1), "0007 Agnelles");
  EXPECT_EQ(liste.itemData(1).toInt(), 7);
  EXPECT_FALSE(liste.itemData(2).isValid());
  EXPECT_EQ(liste.findText(QStringLiteral("0001 Brebis")), 0);
  liste.setCurrentIndex(1);
  EXPECT_EQ(liste.currentData().toInt(), 7);
  EXPECT_EQ(liste.currentText(), "0007 Agnelles");

  // Filled again: the former items are gone.
  ui::remplirEnBloc(&liste, {{QStringLiteral("Seul"), 3}});
  EXPECT_EQ(liste.count(), 1);
  EXPECT_EQ(liste.currentIndex(), -1);
  liste.clear();
  EXPECT_EQ(liste.count(), 0);
}

TEST(ListeEnBloc, AListBoxBehavesAsFilledItemByItem) {
  QListWidget liste;
  liste.addItem(QStringLiteral("ancien"));
  liste.setCurrentRow(0);
  QSignalSpy selection(&liste, &QListWidget::itemSelectionChanged);
  ui::remplirEnBloc(&liste, {{QStringLiteral("FR 001"), 12}, {QStringLiteral("FR 002"), 5}, {QStringLiteral("Sans"), {}}});
  EXPECT_EQ(selection.count(), 0) << "the list is filled without a selection signal";
  ASSERT_EQ(liste.count(), 3);
  EXPECT_EQ(liste.currentRow(), -1);
  EXPECT_TRUE(liste.selectedItems().isEmpty());
  EXPECT_EQ(liste.item(0)->text(), "FR 001");
  EXPECT_EQ(liste.item(0)->data(Qt::UserRole).toInt(), 12);
  EXPECT_EQ(liste.item(1)->data(Qt::UserRole).toInt(), 5);
  EXPECT_FALSE(liste.item(2)->data(Qt::UserRole).isValid());
  EXPECT_EQ(liste.findItems(QStringLiteral("FR 002"), Qt::MatchExactly).value(0), liste.item(1));
  // The items are the list's own: a later change of an item reaches the views, a row can be taken.
  QSignalSpy change(liste.model(), &QAbstractItemModel::dataChanged);
  liste.item(1)->setData(Qt::UserRole, 6);
  EXPECT_EQ(change.count(), 1);
  delete liste.takeItem(0);
  ASSERT_EQ(liste.count(), 2);
  EXPECT_EQ(liste.item(0)->data(Qt::UserRole).toInt(), 6);
  liste.setCurrentRow(1);
  EXPECT_EQ(selection.count(), 1);

  // Filled again: the former items are gone.
  ui::remplirEnBloc(&liste, {{QStringLiteral("Seul"), 3}});
  ASSERT_EQ(liste.count(), 1);
  EXPECT_EQ(liste.item(0)->text(), "Seul");
  EXPECT_EQ(liste.currentRow(), -1);
}

TEST(ListeEnBloc, AListOfUtf8TextsBehavesAsAListFilledItemByItem) {
  QComboBox liste;
  liste.setEditable(true);
  liste.setEditText(QStringLiteral("ancien"));
  ui::TextesEnBloc textes;
  textes.ajouter("0001 Brebis", 1);
  textes.ajouter("0007 Agnelles été", 7);
  textes.ajouter("Sans", std::nullopt);
  textes.ajouter("", 9);
  ui::remplirEnBloc(&liste, std::move(textes));
  EXPECT_EQ(liste.count(), 4);
  EXPECT_EQ(liste.currentIndex(), -1);
  EXPECT_TRUE(liste.currentText().isEmpty());
  EXPECT_EQ(liste.itemText(1), QStringLiteral("0007 Agnelles été"));
  EXPECT_EQ(liste.itemData(1).toInt(), 7);
  EXPECT_FALSE(liste.itemData(2).isValid());
  EXPECT_EQ(liste.itemText(3), "");
  EXPECT_EQ(liste.findText(QStringLiteral("0007 Agnelles été")), 1);
  EXPECT_EQ(liste.findText(QStringLiteral("0007 Agnelles ete")), -1);
  EXPECT_EQ(liste.findText(QStringLiteral("sans")), -1) << "case counts";
  liste.setCurrentIndex(1);
  EXPECT_EQ(liste.currentData().toInt(), 7);

  // A row taken out: the others keep their texts and data.
  liste.removeItem(0);
  ASSERT_EQ(liste.count(), 3);
  EXPECT_EQ(liste.itemText(0), QStringLiteral("0007 Agnelles été"));
  EXPECT_EQ(liste.itemText(1), "Sans");
  EXPECT_FALSE(liste.itemData(1).isValid());
  EXPECT_EQ(liste.itemData(2).toInt(), 9);
  liste.clear();
  EXPECT_EQ(liste.count(), 0);
}

// Items added or changed through the list itself (addItem, insertItem, setItemText, setItemData)
// go in at their places with their texts and data, as in a list filled item by item.
TEST(ListeEnBloc, AnItemAddedToAListOfUtf8TextsGoesInAtItsPlace) {
  QComboBox liste;
  ui::TextesEnBloc textes;
  textes.ajouter("0001 Brebis", 1);
  textes.ajouter("Sans", std::nullopt);
  ui::remplirEnBloc(&liste, std::move(textes));
  liste.addItem(QStringLiteral("Le Pré Haut"));
  liste.insertItem(1, QStringLiteral("0007 Agnelles"), 7);
  liste.insertItem(0, QStringLiteral("Tête"), 3);
  QStringList vus;
  for (int i = 0; i < liste.count(); ++i) vus << liste.itemText(i);
  EXPECT_EQ(vus, (QStringList{"Tête", "0001 Brebis", "0007 Agnelles", "Sans", "Le Pré Haut"}));
  EXPECT_EQ(liste.itemData(0).toInt(), 3);
  EXPECT_EQ(liste.itemData(1).toInt(), 1);
  EXPECT_EQ(liste.itemData(2).toInt(), 7);
  EXPECT_FALSE(liste.itemData(3).isValid());
  EXPECT_FALSE(liste.itemData(4).isValid());
  EXPECT_EQ(liste.findText(QStringLiteral("Le Pré Haut")), 4);
  EXPECT_EQ(liste.findText(QStringLiteral("0007 Agnelles")), 2);

  liste.setItemText(1, QStringLiteral("0001 Brebis été"));
  liste.setItemData(4, 12);
  liste.setItemData(0, QVariant());
  EXPECT_EQ(liste.itemText(1), QStringLiteral("0001 Brebis été"));
  EXPECT_EQ(liste.itemText(2), "0007 Agnelles");
  EXPECT_EQ(liste.itemData(4).toInt(), 12);
  EXPECT_FALSE(liste.itemData(0).isValid());
  EXPECT_EQ(liste.findText(QStringLiteral("0001 Brebis été")), 1);
  liste.removeItem(1);
  EXPECT_EQ(liste.itemText(1), "0007 Agnelles");
  EXPECT_EQ(liste.itemData(1).toInt(), 7);
}

// A long drop-down list keeps its model when filled again; fitted to its contents, a list of more
// than kMesuresExactesListe items is as wide as the same hint made for its widest item alone, and
// widens with a wider item added; its drop-down list opens as wide as the same texts one by one.
TEST(ListeEnBloc, ALongListFittedToItsContentsIsMeasuredOnItsTexts) {
  const std::string large = "ÉÉÉ Mérinos WWWW";
  QComboBox* liste = ui::nouvelleListeLongue(nullptr);
  const std::unique_ptr<QComboBox> garde(liste);
  liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* modele = dynamic_cast<ui::ModeleTextesEnBloc*>(liste->model());
  ASSERT_TRUE(modele);
  ui::ajusterListeDeroulante(liste);
  const auto remplir = [&](const std::string& texte) {
    auto [bloc, elements] = listeAvecAuMilieu(texte);
    modele->remplacer(std::move(bloc));
    return std::move(elements);
  };
  // A list no longer than the exact measures: Qt's own hint.
  ui::TextesEnBloc court;
  court.ajouter(large, 1);
  court.ajouter("a", 2);
  modele->remplacer(std::move(court));
  QComboBox seul;
  seul.setSizeAdjustPolicy(QComboBox::AdjustToContents);
  seul.addItem(QString::fromStdString(large));
  seul.addItem(QStringLiteral("a"));
  EXPECT_EQ(liste->sizeHint(), seul.sizeHint());

  std::vector<ui::ElementListe> elements = remplir(large);
  EXPECT_EQ(liste->model(), modele);
  ASSERT_EQ(liste->count(), 600);
  EXPECT_EQ(liste->itemText(300), QString::fromStdString(large));
  EXPECT_EQ(liste->sizeHint().height(), seul.sizeHint().height());
  EXPECT_NEAR(liste->sizeHint().width(), seul.sizeHint().width(), 3);
  QComboBox chaines;
  ui::remplirEnBloc(&chaines, std::move(elements));
  ui::ajusterListeDeroulante(&chaines);
  EXPECT_EQ(liste->property("korvelLargeurItems").toInt(), chaines.property("korvelLargeurItems").toInt())
      << "the drop-down list is fitted again after the fill";

  const int avant = liste->sizeHint().width();
  liste->addItem(QString::fromStdString(large + large));
  EXPECT_GT(liste->sizeHint().width(), avant + liste->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")));
}

TEST(ListeEnBloc, AListBoxItemTextSetLaterIsShown) {
  QListWidget liste;
  ui::remplirEnBloc(&liste, {{QStringLiteral("FR 001"), 12}});
  QSignalSpy change(liste.model(), &QAbstractItemModel::dataChanged);
  liste.item(0)->setText(QStringLiteral("FR 009"));
  EXPECT_EQ(change.count(), 1);
  EXPECT_EQ(liste.item(0)->text(), "FR 009");
  EXPECT_EQ(liste.item(0)->data(Qt::UserRole).toInt(), 12);
  QListWidgetItem* copie = liste.item(0)->clone();
  EXPECT_EQ(copie->text(), "FR 009");
  EXPECT_EQ(copie->data(Qt::UserRole).toInt(), 12);
  delete copie;
}

// Each of `textes` in turn the widest of a long list: the list filled with UTF-8 bytes opens as
// wide as the same list filled with QStrings.
void attendreMemesLargeurs(const std::vector<std::string>& textes) {
  const auto largeur = [](QComboBox& c) {
    ui::ajusterListeDeroulante(&c);
    return c.property("korvelLargeurItems").toInt();
  };
  for (std::size_t widest = 0; widest < textes.size(); ++widest) {
    auto [bloc, elements] = listeAvecAuMilieu(textes[widest]);
    QComboBox octets, chaines;
    ui::remplirEnBloc(&octets, std::move(bloc));
    ui::remplirEnBloc(&chaines, std::move(elements));
    EXPECT_EQ(largeur(octets), largeur(chaines)) << textes[widest];
  }
}

// A long list of UTF-8 texts opens as wide as the same texts given as QStrings: accents, a
// character beyond 16 bits, padding blanks and a non-breaking space at an end.
TEST(ListeEnBloc, ALongListOfUtf8TextsIsMeasuredAsTheSameTexts) {
  const std::vector<std::string> textes = {"  été   ", "ÉLÉVAGE", "x\xF0\x9F\x90\x91y", "WWWWW\xC2\xA0", "\t  \xC2\xA0MMMMMM"};
  attendreMemesLargeurs(textes);
}

// A list fitted to its items takes the size QComboBox fits to the same items, for a long list
// filled in one step (its texts as UTF-8 bytes or as QStrings) and a short one: no item, a few, 2,000
// lot texts whose widest is anywhere among them (letters that kern, accents, overhanging letters,
// padding blanks, a character beyond 16 bits), in an editable list or not, at another font, after
// a refill with narrower items.
TEST(ListeAjustee, TakesTheSizeOfAListFittedToTheSameItems) {
  const auto lots = [](int n, int plusLarge, const std::string& texte) {
    std::vector<std::string> t;
    const char* const noms[] = {"Brebis en lutte", "Agnelles d'automne", "Béliers", "AVAVA Tôle", "jjjj ffff",
                                "Réforme 2019", "  Vides  "};
    for (int k = 0; k < n; ++k) {
      char numero[8];
      std::snprintf(numero, sizeof numero, "%04d ", k + 1);
      t.push_back(k == plusLarge ? texte : numero + std::string(noms[k % 7]));
    }
    return t;
  };
  struct Cas {
    int items;
    int plusLarge;
    std::string texte;
  };
  const std::vector<Cas> cas = {{0, -1, ""},
                                {1, 0, "0001 Brebis"},
                                {5, 2, "AVAWAVAT To"},
                                {2000, 1999, "0042 Agnelles de contre-saison 2017"},
                                {2000, 0, "WAVAWAVAWAVAWAVAWAVAWAVAWAVA"},
                                {2000, 1000, "fffffffffffffffffffffffffffff"},
                                {2000, 700, "jjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjj"},
                                {2000, 5, "x\xF0\x9F\x90\x91 ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"},
                                {2000, 1500, "       0001 Brebis                                 "}};
  for (const Cas& c : cas) {
    const std::vector<std::string> textes = lots(c.items, c.plusLarge, c.texte);
    for (const bool editable : {false, true}) {
      for (const bool utf8 : {true, false}) {
        for (const int taillePolice : {0, 13}) {
          const auto remplir = [&](QComboBox& liste) {
            ui::TextesEnBloc bloc;
            std::vector<ui::ElementListe> elements;
            for (std::size_t k = 0; k < textes.size(); ++k) {
              bloc.ajouter(textes[k], static_cast<int>(k));
              elements.push_back({QString::fromStdString(textes[k]), static_cast<int>(k)});
            }
            if (utf8)
              ui::remplirEnBloc(&liste, std::move(bloc));
            else
              ui::remplirEnBloc(&liste, std::move(elements));
          };
          ui::ListeAjustee ajustee;
          QComboBox qt;
          qt.setSizeAdjustPolicy(QComboBox::AdjustToContents);
          for (QComboBox* l : {static_cast<QComboBox*>(&ajustee), &qt}) {
            l->setEditable(editable);
            if (taillePolice > 0) {
              QFont f = l->font();
              f.setPixelSize(taillePolice);
              l->setFont(f);
            }
            remplir(*l);
          }
          const std::string quoi = c.texte + (editable ? " editable" : "") + (utf8 ? " utf8" : " qstring") +
                                   " police " + std::to_string(taillePolice);
          EXPECT_EQ(ajustee.sizeHint(), qt.sizeHint()) << quoi;
          EXPECT_EQ(ajustee.minimumSizeHint(), qt.minimumSizeHint()) << quoi;
        }
      }
    }
  }
  // The widest item taken out, another font, a refill with narrower items: measured again.
  ui::ListeAjustee ajustee;
  QComboBox qt;
  qt.setSizeAdjustPolicy(QComboBox::AdjustToContents);
  const auto tous = [&](const std::function<void(QComboBox&)>& f) {
    f(ajustee);
    f(qt);
  };
  tous([&](QComboBox& l) {
    ui::TextesEnBloc large;
    for (const std::string& t : lots(2000, 3, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW")) large.ajouter(t, 1);
    ui::remplirEnBloc(&l, std::move(large));
  });
  const QSize large = qt.sizeHint();
  ASSERT_EQ(ajustee.sizeHint(), large);
  tous([](QComboBox& l) { l.removeItem(3); });
  ASSERT_LT(qt.sizeHint().width(), large.width());
  EXPECT_EQ(ajustee.sizeHint(), qt.sizeHint());
  tous([](QComboBox& l) {
    QFont f = l.font();
    f.setPixelSize(21);
    l.setFont(f);
  });
  EXPECT_EQ(ajustee.sizeHint(), qt.sizeHint());
  tous([&](QComboBox& l) {
    ui::TextesEnBloc etroit;
    for (const std::string& t : lots(2000, 3, "i")) etroit.ajouter(t, 1);
    ui::remplirEnBloc(&l, std::move(etroit));
  });
  EXPECT_EQ(ajustee.sizeHint(), qt.sizeHint());
}

// A long list whose widest item differs from the others only in characters that the bounds sum
// eight at a time (the first or the last of a block of eight, the rest after the blocks), each
// character of it met before in the others: it is as wide as QComboBox makes it.
TEST(ListeAjustee, TakesTheWidthOfAnItemWiderOnlyAtOneCharacterOfABlockOfEight) {
  struct Cas {
    std::string autres, large;
  } cas[] = {{"Wiiiiiiiiiiiiiii", "WiiiiiiWiiiiiiiW"},
             {"iiiiiiiiiiiiiiiW", "WiiiiiiiWiiiiiii"},
             {"Wiiiiiiiiiiiiiiiiii", "WiiiiiiiiiiiiiiiiWW"},
             {"\xC3\xA9Wiiiiiiiiiiiiiii", "\xC3\xA9WiiiiiiWiiiiiiiW"}};
  for (const Cas& c : cas) {
    for (const int place : {1, 1000, 1999}) {
      ui::ListeAjustee ajustee;
      QComboBox qt;
      qt.setSizeAdjustPolicy(QComboBox::AdjustToContents);
      ui::TextesEnBloc bloc;
      for (int k = 0; k < 2000; ++k) {
        const std::string& t = k == place ? c.large : c.autres;
        bloc.ajouter(t, k);
        qt.addItem(QString::fromStdString(t));
      }
      ui::remplirEnBloc(&ajustee, std::move(bloc));
      EXPECT_EQ(ajustee.sizeHint(), qt.sizeHint()) << c.large << " at " << place;
    }
  }
}

// The same with the texts the table sums eight characters at a time: long padding (blanks, a tab
// among them), a character past ASCII at each place of a block of eight, ASCII after accents, texts
// of exactly eight.
TEST(ListeEnBloc, ALongListOfPaddedOrAccentedTextsIsMeasuredAsTheSameTexts) {
  const std::vector<std::string> textes = {
      "0001 Brebis" + std::string(19, ' '),
      "WWWWWWWW\xC3\xA9WWW",
      "MMMMMMM\xC3\xA9MMMMMMMMMMM",
      "\xC3\xA9" + std::string(20, 'W'),
      "12345678",
      "0012 B\xC3\xA9liers du Causse WWWW" + std::string(18, ' '),
      "Lot \xC3\xA9t\xC3\xA9 \xE2\x82\xAC WWWWWWWWWWWWWWWWWWWW",
      "WWWWWWWWWWWWWWWW",
      std::string(16, ' ') + "\tMMMMMMMMMMMM" + std::string(9, ' ') + "\t" + std::string(8, ' '),
      std::string(24, ' ')};
  attendreMemesLargeurs(textes);
}

// The same with control characters and DEL inside the texts, in a block of eight or after the
// blocks, each the first of its kind met in the list.
TEST(ListeEnBloc, ALongListOfTextsWithControlCharactersIsMeasuredAsTheSameTexts) {
  const std::vector<std::string> textes = {"MMMM\x01MMMMMMMMMMMM", "WWWWWWWWWW\x7FWW", "0001\tBrebis en lutte WWWW",
                                           "WWWWWWWW\x02\x03\x04\x05\x06\x07\x08\x0BWWWW", "\x1FWWWWWWWWWWWW"};
  attendreMemesLargeurs(textes);
}

// A list box filled from a block of UTF-8 texts behaves as one filled with QStrings: texts, data,
// search, a text set later on an item, a copy, rows taken out or added by hand, a refill; the items
// taken out outlive the list.
TEST(ListeEnBloc, AListBoxOfUtf8TextsBehavesAsFilledItemByItem) {
  auto liste = std::make_unique<QListWidget>();
  liste->addItem(QStringLiteral("ancien"));
  liste->setCurrentRow(0);
  QSignalSpy selection(liste.get(), &QListWidget::itemSelectionChanged);
  ui::TextesEnBloc textes;
  textes.ajouter("FR 001", 12);
  textes.ajouter("Brebis été", 5);
  textes.ajouter("Sans", std::nullopt);
  ui::remplirEnBloc(liste.get(), std::move(textes));
  EXPECT_EQ(selection.count(), 0) << "the list is filled without a selection signal";
  ASSERT_EQ(liste->count(), 3);
  EXPECT_EQ(liste->currentRow(), -1);
  EXPECT_TRUE(liste->selectedItems().isEmpty());
  EXPECT_EQ(liste->item(1)->text(), QStringLiteral("Brebis été"));
  EXPECT_EQ(liste->item(0)->data(Qt::UserRole).toInt(), 12);
  EXPECT_FALSE(liste->item(2)->data(Qt::UserRole).isValid());
  EXPECT_EQ(liste->findItems(QStringLiteral("Brebis été"), Qt::MatchExactly).value(0), liste->item(1));

  QSignalSpy change(liste->model(), &QAbstractItemModel::dataChanged);
  liste->item(0)->setText(QStringLiteral("FR 009"));
  EXPECT_EQ(change.count(), 1);
  EXPECT_EQ(liste->item(0)->text(), "FR 009");
  EXPECT_EQ(liste->item(0)->data(Qt::UserRole).toInt(), 12);
  std::unique_ptr<QListWidgetItem> copie(liste->item(0)->clone());
  EXPECT_EQ(copie->text(), "FR 009");
  EXPECT_EQ(copie->data(Qt::UserRole).toInt(), 12);

  std::unique_ptr<QListWidgetItem> pris(liste->takeItem(1));
  liste->insertItem(0, QStringLiteral("ajouté"));
  ASSERT_EQ(liste->count(), 3);
  EXPECT_EQ(liste->item(0)->text(), QStringLiteral("ajouté"));
  EXPECT_EQ(liste->item(2)->text(), "Sans");
  liste->setCurrentRow(2);
  EXPECT_EQ(selection.count(), 1);

  ui::TextesEnBloc autres;
  autres.ajouter("Seul", 3);
  ui::remplirEnBloc(liste.get(), std::move(autres));
  ASSERT_EQ(liste->count(), 1);
  EXPECT_EQ(liste->item(0)->text(), "Seul");
  EXPECT_EQ(liste->currentRow(), -1);
  liste.reset();
  EXPECT_EQ(pris->text(), QStringLiteral("Brebis été")) << "an item taken out keeps its text after its list";
  EXPECT_EQ(pris->data(Qt::UserRole).toInt(), 5);
}

// A long list box of UTF-8 texts needs the width of the same texts given as QStrings, a text set
// later on an item included.
TEST(ListeEnBloc, ALongListBoxOfUtf8TextsIsMeasuredAsTheSameTexts) {
  const std::vector<std::string> textes = {"  été   ", "ÉLÉVAGE", "x\xF0\x9F\x90\x91y", "WWWWW\xC2\xA0", "MMMMMMMMMM"};
  for (std::size_t widest = 0; widest < textes.size(); ++widest) {
    auto [bloc, elements] = listeAvecAuMilieu(textes[widest]);
    QListWidget octets, chaines;
    ui::remplirEnBloc(&octets, std::move(bloc));
    ui::remplirEnBloc(&chaines, std::move(elements));
    EXPECT_EQ(ui::largeurNecessaire(&octets), ui::largeurNecessaire(&chaines)) << textes[widest];
  }
  ui::TextesEnBloc bloc;
  for (int k = 0; k < 600; ++k) bloc.ajouter("a", k);
  QListWidget liste, reference;
  ui::remplirEnBloc(&liste, std::move(bloc));
  liste.item(10)->setText(QStringLiteral("WWWWWWWWWWWWWWWW"));
  for (int k = 0; k < 600; ++k) reference.addItem(k == 10 ? QStringLiteral("WWWWWWWWWWWWWWWW") : QStringLiteral("a"));
  EXPECT_EQ(ui::largeurNecessaire(&liste), ui::largeurNecessaire(&reference));
}

// Texts kept for several lists (a file's places shown again) carry the widths measured over them:
// the next list of the same texts takes them without measuring (a width changed here shows it),
// for its own size and for its drop-down list's measure, until a row of its own is added, changed
// or removed, when it measures again as QComboBox does.
TEST(ListeAjustee, TakesTheWidthsKeptWithItsTextsUntilOneOfItsRowsChanges) {
  ui::TextesEnBloc bloc;
  for (int k = 1; k <= 2000; ++k)
    bloc.ajouter(k == 700 ? "Les Grandes Terres du moulin" : "Parcelle " + std::to_string(k), k);
  const auto largeurs = std::make_shared<ui::LargeursGardees>();
  const auto remplir = [&](QComboBox* c) {
    auto* m = dynamic_cast<ui::ModeleTextesEnBloc*>(c->model());
    ASSERT_TRUE(m);
    m->remplacer(ui::TextesEnBloc(bloc), largeurs);
  };
  const auto memes = [&](QComboBox& qt, QComboBox* c) {
    qt.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int i = 0; i < c->count(); ++i) qt.addItem(c->itemText(i));
  };
  std::unique_ptr<QComboBox> premiere(ui::nouvelleListeLongue(nullptr));
  remplir(premiere.get());
  QComboBox qt;
  memes(qt, premiere.get());
  ASSERT_EQ(premiere->sizeHint(), qt.sizeHint());
  ui::ajusterListeDeroulante(premiere.get());
  const int items = premiere->property("korvelLargeurItems").toInt();
  ASSERT_GT(items, 0);
  ASSERT_EQ(largeurs->parCle.size(), 2u) << "the list's width and its drop-down list's measure";

  // The next list of the same texts: the widths kept, not measured again.
  for (auto& [cle, largeur] : largeurs->parCle) largeur += 40;
  std::unique_ptr<QComboBox> suivante(ui::nouvelleListeLongue(nullptr));
  remplir(suivante.get());
  EXPECT_EQ(suivante->sizeHint().width(), qt.sizeHint().width() + 40);
  ui::ajusterListeDeroulante(suivante.get());
  EXPECT_EQ(suivante->property("korvelLargeurItems").toInt(), items + 40);

  // A row of its own added: measured again, as QComboBox measures the same items.
  suivante->addItem(QStringLiteral("Le Pré Haut"));
  QComboBox qtApres;
  memes(qtApres, suivante.get());
  QComboBox memesListe;
  memes(memesListe, suivante.get());
  ui::ajusterListeDeroulante(&memesListe);
  EXPECT_EQ(suivante->sizeHint(), qtApres.sizeHint());
  EXPECT_EQ(suivante->property("korvelLargeurItems").toInt(), memesListe.property("korvelLargeurItems").toInt());
  // Its widest row removed from a list of the kept texts: measured again too.
  std::unique_ptr<QComboBox> retiree(ui::nouvelleListeLongue(nullptr));
  remplir(retiree.get());
  retiree->removeItem(699);
  QComboBox qtRetiree;
  memes(qtRetiree, retiree.get());
  EXPECT_EQ(retiree->sizeHint(), qtRetiree.sizeHint());
  EXPECT_LT(retiree->sizeHint().width(), qt.sizeHint().width());
}

// Two drop-down lists over one block kept for several lists read its bytes in place; an item added,
// changed or taken out in one of them changes that list alone: the other and the block keep their
// texts and data, and the list changed behaves as a list of its own.
TEST(ListeEnBloc, ListsOverOneSharedBlockChangeOnlyTheirOwnRows) {
  ui::TextesEnBloc bloc;
  bloc.ajouter("Le Pré Haut", 1);
  bloc.ajouter("Les Vergnes", 3);
  bloc.ajouter("La Combe", 4);
  const auto partage = std::make_shared<const ui::TextesEnBloc>(std::move(bloc));
  std::unique_ptr<QComboBox> une(ui::nouvelleListeLongue(nullptr)), autre(ui::nouvelleListeLongue(nullptr));
  for (QComboBox* c : {une.get(), autre.get()}) {
    auto* m = dynamic_cast<ui::ModeleTextesEnBloc*>(c->model());
    ASSERT_TRUE(m);
    m->remplacer(partage);
    ASSERT_EQ(c->count(), 3);
    EXPECT_EQ(m->texteUtf8(1, 0).data(), partage->texte(1).data()) << "the block's own bytes, not a copy";
  }
  const auto elements = [](const QComboBox& c) {
    QStringList l;
    for (int i = 0; i < c.count(); ++i) l << c.itemText(i) + "/" + c.itemData(i).toString();
    return l;
  };
  const QStringList avant = elements(*autre);
  une->addItem(QStringLiteral("Parcelle 450"));
  une->setItemText(0, QStringLiteral("Le Pré Bas"));
  une->setItemData(2, 7);
  une->removeItem(1);
  EXPECT_EQ(elements(*une), (QStringList{"Le Pré Bas/1", "La Combe/7", "Parcelle 450/"}));
  EXPECT_EQ(une->findText(QStringLiteral("Parcelle 450")), 2);
  EXPECT_EQ(elements(*autre), avant);
  EXPECT_EQ(autre->findText(QStringLiteral("Les Vergnes")), 1);
  ASSERT_EQ(partage->taille(), 3u);
  EXPECT_EQ(partage->texte(0), "Le Pré Haut");
  EXPECT_EQ(partage->donnee(2), std::optional<int>(4));
  // Filled again from the block: its rows again.
  dynamic_cast<ui::ModeleTextesEnBloc*>(une->model())->remplacer(partage);
  EXPECT_EQ(elements(*une), avant);
}

// A list box filled from a block kept for several lists (a register's sorted numbers) takes the
// width kept with it while its rows are the block's (a width changed here shows it), and measures
// itself again, as the same texts given one by one, once a row is changed or taken out.
TEST(ListeEnBloc, AListBoxTakesTheWidthKeptWithItsBlockUntilOneOfItsRowsChanges) {
  auto bloc = std::make_shared<ui::TextesEnBloc>();
  for (int k = 1; k <= 700; ++k) bloc->ajouter(k == 300 ? "FR_123_456_78901 WWW" : "FR_" + std::to_string(1000 + k), k);
  const std::shared_ptr<const ui::TextesEnBloc> partage = bloc;
  const auto largeurs = std::make_shared<ui::LargeursGardees>();
  const auto memes = [](QListWidget& reference, const QListWidget& liste) {
    for (int i = 0; i < liste.count(); ++i) reference.addItem(liste.item(i)->text());
  };
  QListWidget premiere, reference;
  ui::remplirEnBloc(&premiere, partage, largeurs);
  memes(reference, premiere);
  const int largeur = ui::largeurNecessaire(&reference);
  ASSERT_EQ(ui::largeurNecessaire(&premiere), largeur);
  ASSERT_EQ(largeurs->parCle.size(), 1u);

  for (auto& [cle, l] : largeurs->parCle) l += 40;
  QListWidget suivante;
  ui::remplirEnBloc(&suivante, partage, largeurs);
  EXPECT_EQ(ui::largeurNecessaire(&suivante), largeur + 40) << "the width kept, not measured again";
  // A row's text changed: measured again.
  suivante.item(5)->setText(QStringLiteral("FR_1"));
  QListWidget referenceChangee;
  memes(referenceChangee, suivante);
  EXPECT_EQ(ui::largeurNecessaire(&suivante), ui::largeurNecessaire(&referenceChangee));
  // The widest row taken out of another list of the block: measured again.
  QListWidget retiree;
  ui::remplirEnBloc(&retiree, partage, largeurs);
  delete retiree.takeItem(299);
  QListWidget referenceRetiree;
  memes(referenceRetiree, retiree);
  EXPECT_EQ(ui::largeurNecessaire(&retiree), ui::largeurNecessaire(&referenceRetiree));
  EXPECT_LT(ui::largeurNecessaire(&retiree), largeur);
  // Filled again from the block: its width the one kept again.
  ui::remplirEnBloc(&retiree, partage, largeurs);
  EXPECT_EQ(ui::largeurNecessaire(&retiree), largeur + 40);
}

}  // namespace
}  // namespace korvel
