/*
 * Edits the rich-text note of one day and supplies its short extract. Loading, saving and the
 * extract share the path made by cheminNote, where an empty path means a refused date. The format
 * actions go through fusionner to the editor, and suivreFormat brings the bar back in line with
 * the text at the cursor. The document's modified flag links the rest: it updates the status bar,
 * and closing or unloading asks about saving only while it is set. OuvrirNoteDuJour keeps a single
 * note window in the registry, replaced when the day changes.
 */
#include "NoteDuJour.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "Dates.h"
#include "Fichiers.h"
#include "Messages.h"
#include "Rtf.h"
#include "NomsFenetres.h"

namespace korvel::app {
namespace {

const QString kTitreNote = QStringLiteral("Trevane - Korvel - Note du jour");

struct CouleurNommee {
  const char* nom;
  QRgb rgb;
};
constexpr CouleurNommee kCouleurs[] = {{"Noir", 0x000000}, {"Rouge", 0xC00000}, {"Vert", 0x008000},
                                       {"Bleu", 0x0000C0}, {"Orange", 0xFF8000}, {"Violet", 0x800080},
                                       {"Gris", 0x808080}};
constexpr int kTailles[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36};

// The note's bytes, read as a text file (a byte-order mark at its start left out); nothing when
// there is no readable file (a folder in its place included).
std::optional<std::string> lireNote(const std::string& c) {
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as no file instead of throwing.
  if (!std::filesystem::is_regular_file(chemin(c), ec)) return std::nullopt;
  return lireTexte(c);
}

}  // namespace

std::string cheminNote(const QString& date) {
  const std::string texte = date.trimmed().toStdString();
  const auto d = lireDate(texte);
  if (!d || d->mois < 1 || d->mois > 12 || d->jour < 1 || d->jour > 31 || d->annee < 1) return {};
  // The key is the date with the year first: 05/03/2024 gives 20240305.rtf.
  return "\\Agendas\\" + cleDate(texte) + ".rtf";
}

QString extraitNote(const QString& date) {
  const std::string c = cheminNote(date);
  if (c.empty()) return {};
  const auto octets = lireNote(c);
  if (!octets) return {};
  QString t = ui::texteBrut(*octets);
  for (QChar& ch : t)
    if (ch == u'\n' || ch == u'\t') ch = u' ';
  // Counts UTF-16 units. When the 15th is the first half of a surrogate pair, the cut moves back
  // to 14, so that no character is split.
  qsizetype n = std::min<qsizetype>(15, t.size());
  if (n > 0 && n < t.size() && t.at(n - 1).isHighSurrogate()) --n;
  return t.left(n);
}

NoteDuJour::NoteDuJour(const QString& date, QWidget* parent)
    : QMainWindow(parent, Qt::Window), date_(date.trimmed()), chemin_(cheminNote(date)) {
  setObjectName(ui::noms::kNoteDuJour);
  setWindowTitle("Trevane - Korvel - Note du " + date_);
  resize(640, 480);

  editeur_ = new QTextEdit(this);
  editeur_->setObjectName("RichTextBox");
  editeur_->setAcceptRichText(true);
  setCentralWidget(editeur_);

  auto* barre = new QToolBar(this);
  barre->setObjectName("Toolbar1");
  barre->setMovable(false);
  addToolBar(barre);
  QAction* enregistrer = barre->addAction("Enregistrer", this, [this] { this->enregistrer(); });
  enregistrer->setObjectName("MenuEnregistrer");
  enregistrer->setShortcut(QKeySequence::Save);
  barre->addSeparator();
  gras_ = barre->addAction("Gras");
  gras_->setObjectName("MenuGras");
  gras_->setShortcut(QKeySequence::Bold);
  italique_ = barre->addAction("Italique");
  italique_->setObjectName("MenuItalique");
  italique_->setShortcut(QKeySequence::Italic);
  souligne_ = barre->addAction("Souligné");
  souligne_->setObjectName("MenuSouligne");
  souligne_->setShortcut(QKeySequence::Underline);
  for (QAction* a : {gras_, italique_, souligne_}) a->setCheckable(true);
  QFont f = font();
  f.setBold(true);
  gras_->setFont(f);
  // Starts again from the window's font, otherwise the italic button would be bold as well.
  f = font();
  f.setItalic(true);
  italique_->setFont(f);
  f = font();
  f.setUnderline(true);
  souligne_->setFont(f);
  // `triggered` comes from the user's action, not from setChecked. With `toggled`, suivreFormat
  // would reapply formats to the text each time the cursor moved into another style.
  connect(gras_, &QAction::triggered, this, &NoteDuJour::mettreEnGras);
  connect(italique_, &QAction::triggered, this, &NoteDuJour::mettreEnItalique);
  connect(souligne_, &QAction::triggered, this, &NoteDuJour::souligner);

  auto* couleur = new QToolButton(barre);
  couleur->setObjectName("CommandCouleur");
  couleur->setText("Couleur");
  couleur->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(couleur);
  for (int k = 0; k < static_cast<int>(std::size(kCouleurs)); ++k) {
    // fromRgb ignores the alpha byte, left at zero in the table, and gives an opaque colour.
    const QColor c = QColor::fromRgb(kCouleurs[k].rgb);
    QPixmap carre(12, 12);
    carre.fill(c);
    QAction* a = menu->addAction(QIcon(carre), kCouleurs[k].nom, this, [this, c] { appliquerCouleur(c); });
    a->setObjectName(QStringLiteral("MenuCouleur_%1").arg(k));
  }
  couleur->setMenu(menu);
  barre->addWidget(couleur);

  taille_ = new QComboBox(barre);
  taille_->setObjectName("ComboTaille");
  for (const int t : kTailles) taille_->addItem(QString::number(t));
  barre->addWidget(taille_);
  // Sent only when the user picks a size, so the setCurrentIndex of suivreFormat does not change
  // the text.
  connect(taille_, &QComboBox::textActivated, this, [this](const QString& t) {
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok) appliquerTaille(v);
  });
  barre->addSeparator();
  QAction* fermer = barre->addAction("Fermer", this, &QWidget::close);
  fermer->setObjectName("MenuFermer");

  auto* statut = new QStatusBar(this);
  statut->setObjectName("StatusBar1");
  setStatusBar(statut);
  jour_ = new QLabel(this);
  jour_->setObjectName("StatusBar1_0");
  etat_ = new QLabel(this);
  etat_->setObjectName("StatusBar1_1");
  statut->addWidget(jour_);
  statut->addWidget(etat_, 1);
  const std::string nomJour = nomJourComplet(numeroJourSemaine(date_.toStdString()));
  jour_->setText(QString::fromStdString(nomJour) + date_);

  connect(editeur_, &QTextEdit::currentCharFormatChanged, this, &NoteDuJour::suivreFormat);
  charger();
  // Connected after charger, so that filling the editor cannot replace the status it has just
  // shown. The signal comes when the flag flips, not at each key: after a save, the next edit
  // shows "Modifiée" again.
  connect(editeur_->document(), &QTextDocument::modificationChanged, this, [this](bool modifiee) {
    if (modifiee) montrerEtat("Modifiée");
  });
}

void NoteDuJour::montrerEtat(const QString& etat) { etat_->setText(etat); }

bool NoteDuJour::estModifiee() const { return editeur_->document()->isModified(); }

void NoteDuJour::charger() {
  if (chemin_.empty()) {
    // Read-only also makes enregistrer refuse and lets the window close without a question.
    editeur_->setReadOnly(true);
    montrerEtat("Date incorrecte : la note ne peut pas être enregistrée");
    return;
  }
  const auto octets = lireNote(chemin_);
  if (!octets) {
    std::error_code ec;
    if (std::filesystem::exists(chemin(chemin_), ec)) {
      // The file is there but cannot be read: it must not be replaced by an empty note.
      editeur_->setReadOnly(true);
      montrerEtat("Note illisible");
      ui::erreur(this, QString::fromStdString("Lecture impossible du fichier " + nomAffiche(chemin_) + "."), kTitreNote);
    } else {
      montrerEtat("Nouvelle note");
    }
    // An untouched new note must not be offered for saving on closing.
    editeur_->document()->setModified(false);
    return;
  }
  const ui::DocumentRtf lu = ui::lireRtf(*octets, *editeur_->document());
  montrerEtat(lu.sain ? QStringLiteral("Enregistrée")
                      : QStringLiteral("Fichier endommagé : la note est lue jusqu'où elle est lisible"));
  editeur_->moveCursor(QTextCursor::End);
}

bool NoteDuJour::enregistrer() {
  if (chemin_.empty() || editeur_->isReadOnly()) {
    ui::erreur(this, "Cette note ne peut pas être enregistrée.", kTitreNote);
    return false;
  }
  QTextDocument* doc = editeur_->document();
  Resultat r;
  // A note holding only blanks or line breaks counts as empty, and its file is removed.
  bool vide = doc->toPlainText().trimmed().isEmpty();
  if (vide) {
    r = supprimerFichier(chemin_);
  } else {
    creerDossier("\\Agendas");
    r = ecrireFichierEntier(chemin_, ui::ecrireRtf(*doc));
  }
  if (!r) {
    montrerEtat("Non enregistrée");
    ui::erreur(this, QString::fromStdString(r.message), kTitreNote);
    return false;
  }
  // Reached only after a successful write or removal: on failure the flag stays set and closing
  // asks again.
  doc->setModified(false);
  montrerEtat(vide ? QStringLiteral("Note vide : aucun fichier") : QStringLiteral("Enregistrée"));
  // Sent last, once the file is up to date, so that a receiver calling extraitNote reads the new
  // content.
  emit noteEnregistree(date_);
  return true;
}

// Merging changes only the properties set in `f`: making a red word bold leaves it red. The
// callers therefore set a single property each. The focus goes back to the editor so that typing
// can go on after a click in the bar.
void NoteDuJour::fusionner(const QTextCharFormat& f) {
  editeur_->mergeCurrentCharFormat(f);
  editeur_->setFocus();
}

void NoteDuJour::mettreEnGras(bool oui) {
  QTextCharFormat f;
  f.setFontWeight(oui ? QFont::Bold : QFont::Normal);
  fusionner(f);
}

void NoteDuJour::mettreEnItalique(bool oui) {
  QTextCharFormat f;
  f.setFontItalic(oui);
  fusionner(f);
}

void NoteDuJour::souligner(bool oui) {
  QTextCharFormat f;
  f.setFontUnderline(oui);
  fusionner(f);
}

void NoteDuJour::appliquerCouleur(const QColor& couleur) {
  QTextCharFormat f;
  f.setForeground(couleur);
  fusionner(f);
}

void NoteDuJour::appliquerTaille(double points) {
  if (points <= 0) return;
  QTextCharFormat f;
  f.setFontPointSize(points);
  fusionner(f);
}

void NoteDuJour::suivreFormat(const QTextCharFormat& f) {
  // Any weight above medium, demi-bold included, shows as bold.
  gras_->setChecked(f.fontWeight() > QFont::Medium);
  italique_->setChecked(f.fontItalic());
  souligne_->setChecked(f.fontUnderline());
  // The size is 0 when the text has none of its own; the document's default font then gives it.
  const double pt = f.fontPointSize() > 0 ? f.fontPointSize() : editeur_->document()->defaultFont().pointSizeF();
  // Rounded to whole points: 11.5 selects "12". A size missing from the list, such as 13, leaves
  // the previous choice displayed.
  const int k = taille_->findText(QString::number(qRound(pt)));
  if (k >= 0) taille_->setCurrentIndex(k);
}

bool NoteDuJour::proposerEnregistrement() {
  if (!estModifiee() || editeur_->isReadOnly() || chemin_.empty()) return true;
  if (!ui::confirmer(this, "La note du " + date_ + " a été modifiée.\nVoulez-vous l'enregistrer ?", kTitreNote)) {
    // A refusal clears the flag, so that dechargement, coming after closeEvent, does not ask the
    // same question again.
    editeur_->document()->setModified(false);
    return true;
  }
  return enregistrer();
}

void NoteDuJour::closeEvent(QCloseEvent* e) {
  if (!proposerEnregistrement()) {
    e->ignore();  // the note could not be saved: the window stays open with it
    return;
  }
  e->accept();
  // A note window serves one day: once closed, the next day opens a fresh one.
  if (ui::fenetre(ui::noms::kNoteDuJour) == this) {
    QPointer<NoteDuJour> moi(this);
    QTimer::singleShot(0, [moi] {
      if (moi && ui::fenetre(ui::noms::kNoteDuJour) == moi) ui::decharger(ui::noms::kNoteDuJour);
    });
  }
}

void NoteDuJour::dechargement() { proposerEnregistrement(); }

NoteDuJour* OuvrirNoteDuJour(const QString& date) {
  if (auto* ouverte = qobject_cast<NoteDuJour*>(ui::fenetre(ui::noms::kNoteDuJour))) {
    // Same day: the open window is shown again with its unsaved text, not reloaded from the file.
    if (ouverte->date() == date.trimmed()) {
      ui::afficher(ui::noms::kNoteDuJour);
      return ouverte;
    }
    ui::decharger(ui::noms::kNoteDuJour);
  }
  // The registry calls factories without arguments, so the date is captured by value and the
  // factory registered anew for each day, before afficher needs it.
  ui::enregistrerFenetre(ui::noms::kNoteDuJour, [date] { return new NoteDuJour(date); });
  return qobject_cast<NoteDuJour*>(ui::afficher(ui::noms::kNoteDuJour));
}

}  // namespace korvel::app
