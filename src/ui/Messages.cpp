#include "Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace korvel::ui {
namespace {

QMessageBox::Icon icone(Icone i) {
  switch (i) {
    case Icone::Critique: return QMessageBox::Critical;
    case Icone::Exclamation: return QMessageBox::Warning;
    case Icone::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

class BoitesDeMessages : public ServiceMessages {
 public:
  void afficher(QWidget* parent, const MessageAffiche& m) override {
    MessageAffiche ok = m;
    ok.question = false;
    boiteMessage(parent, ok)->exec();
  }
  bool demanderOuiNon(QWidget* parent, const MessageAffiche& m) override {
    MessageAffiche q = m;
    q.question = true;
    return boiteMessage(parent, q)->exec() == QMessageBox::Yes;
  }
  void bip() override { QApplication::beep(); }
};

std::unique_ptr<ServiceMessages>& serviceMessagesCourant() {
  static std::unique_ptr<ServiceMessages> s = std::make_unique<BoitesDeMessages>();
  return s;
}

}  // namespace

std::unique_ptr<QMessageBox> boiteMessage(QWidget* parent, const MessageAffiche& m) {
  auto b = std::make_unique<QMessageBox>(icone(m.icone), m.titre, m.texte,
                                         m.question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
  if (m.question) b->setDefaultButton(QMessageBox::No);
  b->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowCloseButtonHint);
  return b;
}

ServiceMessages& messages() { return *serviceMessagesCourant(); }
void installerServiceMessages(std::unique_ptr<ServiceMessages> service) {
  serviceMessagesCourant() = service ? std::move(service) : std::make_unique<BoitesDeMessages>();
}

void erreur(QWidget* parent, const QString& texte, const QString& titre) {
  messages().afficher(parent, {texte, titre, Icone::Critique, false});
}

namespace {

void focaliser(QWidget* controle) {
  QWidget* fenetre = controle->window();
  if (fenetre->isVisible()) {
    fenetre->raise();
    fenetre->activateWindow();
  }
  controle->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void donnerFocus(QWidget* controle) {
  if (!controle) return;
  focaliser(controle);
  QPointer<QWidget> c = controle;
  QTimer::singleShot(0, controle, [c] {
    if (c) focaliser(c);
  });
}

void refuser(QWidget* controle, const QString& texte, const QString& titre, Icone i) {
  messages().afficher(controle ? controle->window() : nullptr, {texte, titre, i, false});
  donnerFocus(controle);
}

bool confirmer(QWidget* parent, const QString& texte, const QString& titre, Icone i) {
  return messages().demanderOuiNon(parent, {texte, titre, i, true});
}

void bip() { messages().bip(); }

}  // namespace korvel::ui
