#include "CuadroCombo.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "PrincipioDelTexto.h"
#include "TeclasVb.h"

CuadroCombo::CuadroCombo(QWidget* padre) : QComboBox(padre)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(16);
    installEventFilter(this);
    lineEdit()->installEventFilter(this);
    Plataforma::MostrarPrincipio(this);
}

void CuadroCombo::AddItem(const QString& texto, int itemData) { addItem(texto, itemData); }

void CuadroCombo::SetListIndex(int indice)
{
    setCurrentIndex(indice >= 0 && indice < count() ? indice : -1);
    if (indice < 0)
        lineEdit()->clear();
}

void CuadroCombo::SetText(const QString& texto)
{
    const int i = findText(texto, Qt::MatchExactly);
    if (i >= 0)
        setCurrentIndex(i);
    else
        setEditText(texto);
}

void CuadroCombo::SetSelStart(int inicio) { lineEdit()->setSelection(inicio, 0); }

void CuadroCombo::SetSelLength(int largo)
{
    const int inicio = SelStart();
    lineEdit()->setSelection(inicio, largo);
}

int CuadroCombo::SelStart() const
{
    return lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
}

int CuadroCombo::SelLength() const { return int(lineEdit()->selectedText().size()); }

QString CuadroCombo::CodigoDe(const QString& texto)
{
    const qsizetype blanco = texto.indexOf(QLatin1Char(' '));
    return blanco < 0 ? texto : texto.left(blanco);
}

int CuadroCombo::BuscarCodigo(const QComboBox* combo, const QString& codigo, int inicio)
{
    const QString buscado = codigo.trimmed().toUpper();
    for (int i = 0; i < combo->count(); ++i)
        if (CodigoDe(combo->itemText(i).mid(std::max(inicio, 1) - 1)).trimmed().toUpper() == buscado)
            return i;
    return -1;
}

bool CuadroCombo::eventFilter(QObject* objeto, QEvent* e)
{
    const bool tecla = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
    if (tecla && objeto == lineEdit()) {
        // The keyboard gives keys to the combo, which hands them to its edit
        // box past the box's filters; keys given to the box go the same way.
        QCoreApplication::sendEvent(this, e);
        e->accept();
        return true;
    }
    if (tecla && objeto == this) {
        auto* k = static_cast<QKeyEvent*>(e);
        int codigo = Plataforma::CodigoTeclaVb(k->key());
        const int shift = Plataforma::EstadoShiftVb(k);
        if (e->type() == QEvent::KeyRelease) {
            if (codigo)
                Q_EMIT KeyUp(&codigo, shift);
            return codigo == 0 && Plataforma::CodigoTeclaVb(k->key()) != 0;
        }
        if (codigo) {
            Q_EMIT KeyDown(&codigo, shift);
            if (!codigo)
                return true;
        }
        int ansi = Plataforma::CodigoAnsiVb(k);
        if (ansi) {
            Q_EMIT KeyPress(&ansi);
            if (!ansi)
                return true;
        }
    }
    return QComboBox::eventFilter(objeto, e);
}

void CuadroCombo::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason)
        Q_EMIT LostFocus();
}

#include "moc_CuadroCombo.cpp"
