#include "PrincipioDelTexto.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {
namespace PrincipioDelTextoInterno {
constexpr const char* kMarca = "zolmMuestraPrincipio";

void AlPrincipio(QLineEdit* campo)
{
    if (!campo->hasFocus() && campo->cursorPosition() != 0)
        campo->setCursorPosition(0);
}

// A field left for another control shows its beginning; the caret of one
// left for a moment (a message, a list) stays. Deferred: a field that
// refuses to be left takes the focus back first and keeps its caret.
class AlSalir : public QObject {
public:
    using QObject::QObject;
    static AlSalir* Instancia()
    {
        static QPointer<AlSalir> filtro;
        if (!filtro)
            filtro = new AlSalir(QCoreApplication::instance());
        return filtro;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(e)->reason();
        if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason)
            return false;
        auto* combo = qobject_cast<QComboBox*>(objeto);
        QPointer<QLineEdit> campo = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(objeto);
        if (campo)
            QTimer::singleShot(0, campo, [campo] {
                if (campo)
                    AlPrincipio(campo);
            });
        return false;
    }
};
} // namespace PrincipioDelTextoInterno
} // namespace

namespace Plataforma {

void MostrarPrincipio(QLineEdit* campo)
{
    namespace I = PrincipioDelTextoInterno;
    if (!campo || !QCoreApplication::instance())
        return;
    I::AlPrincipio(campo);
    if (campo->property(I::kMarca).toBool())
        return;
    campo->setProperty(I::kMarca, true);
    // Once the change is done (a handler that puts a text back sets its caret
    // itself); what the user types (the field then modified) keeps its caret.
    QObject::connect(campo, &QLineEdit::textChanged, campo, [campo] {
        QTimer::singleShot(0, campo, [campo] {
            if (!campo->isModified())
                I::AlPrincipio(campo);
        });
    });
    campo->installEventFilter(I::AlSalir::Instancia());
    // A combo's box has the focus through its combo.
    if (auto* combo = qobject_cast<QComboBox*>(campo->parentWidget()); combo && combo->lineEdit() == campo)
        combo->installEventFilter(I::AlSalir::Instancia());
}

void MostrarPrincipio(QComboBox* combo)
{
    if (combo)
        MostrarPrincipio(combo->lineEdit());
}

} // namespace Plataforma
