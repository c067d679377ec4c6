/*
 * Joins a combo and its picker button by connecting their signals according to the options. Unir
 * builds the object and Conectar decides once, from the options, which handlers exist; changing
 * behaviour later would need new connections. The picker, typing, Enter and leaving the combo all
 * end in the checks of FuncionesVarias, which may themselves change the combo's text. That is why
 * the typing handler guards against re-entry and the silent choice blocks signals.
 */
#include "ComboBusqueda.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "FuncionesVarias_Grillas.h"
#include "platform/CuadroCombo.h"
#include "platform/TeclasVb.h"

namespace {
namespace ComboBusquedaInterno {

constexpr int kTeclaS = 83;
constexpr int kShiftControl = 2;

// The shift value must be exactly 2, so Ctrl+S together with another modifier is not taken.
bool EsCtrlS(int codigo, int shift) { return codigo == kTeclaS && shift == kShiftControl; }

// The window a control is on: the focus it gives tells a move inside the
// window from the window losing the focus.
QWidget* FocoDeLaVentana(const QWidget* control) { return control->window()->focusWidget(); }

} // namespace ComboBusquedaInterno
} // namespace

// The combo is the parent when there is one, which lets De find this object among its children and
// deletes it with the combo; otherwise the button is.
ComboBusqueda::ComboBusqueda(CuadroCombo* combo, QPushButton* boton, const Opciones& opciones)
    : QObject(combo ? static_cast<QObject*>(combo) : static_cast<QObject*>(boton)), m_combo(combo), m_boton(boton),
      m_opciones(opciones)
{
    setObjectName(QStringLiteral("ComboBusqueda"));
}

ComboBusqueda* ComboBusqueda::Unir(CuadroCombo* combo, QPushButton* boton, const Opciones& opciones)
{
    // One of the two must exist, since it becomes the parent; the assertion is checked only in
    // builds that keep assertions.
    Q_ASSERT(combo || boton);
    auto* union_ = new ComboBusqueda(combo, boton, opciones);
    union_->Conectar();
    return union_;
}

ComboBusqueda* ComboBusqueda::De(const CuadroCombo* combo)
{
    // An object joined to a button alone is a child of that button and is not found from here.
    return combo ? combo->findChild<ComboBusqueda*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ComboBusqueda::DarFormaBoton(QPushButton* boton, const QString& ayuda, const QIcon& icono)
{
    if (icono.isNull()) {
        boton->setText(QStringLiteral("..."));
    } else {
        boton->setText(QString());
        boton->setIcon(icono);
    }
    if (!ayuda.isEmpty())
        boton->setToolTip(ayuda);
    boton->setFixedWidth(26);
    // With Tab focus only, a click on the button leaves the focus on the combo, so opening the
    // picker does not count as leaving it.
    boton->setFocusPolicy(Qt::TabFocus);
    // In a dialog, Enter would otherwise press this button while it has the focus.
    boton->setAutoDefault(false);
}

// Needs a combo; the callers make sure of it. The calls here ignore the answer and count on what
// the check does to the combo.
bool ComboBusqueda::ValidarTexto(Validar como) const
{
    switch (como) {
    case Validar::Nada:
        return true;
    case Validar::Codigo:
        return FuncionesVarias::ComboValidarCodigo(m_combo);
    case Validar::Opcional:
        return FuncionesVarias::ComboValidarCodigoOpcional(false, m_combo);
    }
    return true;
}

// With only a button joined, the click arrives here and nothing happens; the window connects its
// own handler.
void ComboBusqueda::Seleccionar()
{
    if (!m_combo)
        return;
    const QString texto = FuncionesVarias::ComboSeleccionarDeGrilla(m_combo, m_opciones.Titulo, m_opciones.ModoGrafico);
    // A cancelled picker leaves the combo as the user had it.
    if (!texto.isEmpty()) {
        if (m_opciones.ElegirEnSilencio) {
            // While the signals are blocked, editTextChanged does not reach the typing handler, so
            // the check is called directly below.
            const QSignalBlocker silencio(m_combo.data());
            m_combo->setEditText(texto);
            ValidarTexto(m_opciones.AlEscribir == Validar::Nada ? Validar::Opcional : m_opciones.AlEscribir);
        } else {
            // Here the combo's signals go out, and the typing handler makes the check if
            // AlEscribir asks for one.
            m_combo->setEditText(texto);
        }
    }
    // The focus returns after a cancelled picker too, and before Elegido, so a slot that moves the
    // focus has the last word.
    if (m_opciones.FocoAlCombo)
        m_combo->setFocus();
    if (!texto.isEmpty())
        Q_EMIT Elegido(texto);
}

void ComboBusqueda::Conectar()
{
    namespace I = ComboBusquedaInterno;
    if (m_boton) {
        DarFormaBoton(m_boton, m_opciones.AyudaBoton, m_opciones.Icono);
        connect(m_boton, &QPushButton::clicked, this, &ComboBusqueda::Seleccionar);
    }
    if (!m_combo)
        return;
    if (!m_opciones.Ayuda.isEmpty())
        m_combo->setToolTip(m_opciones.Ayuda);

    // The key handlers receive the code by pointer: writing 0 to it uses up the key.
    if (m_opciones.CtrlS == Atajo::AlSoltar)
        connect(m_combo, &CuadroCombo::KeyUp, this, [this](int* codigo, int shift) {
            if (I::EsCtrlS(*codigo, shift))
                Seleccionar();
        });
    // Enter is handled on the press when it must also go on to its usual effect, so that branch
    // leaves the code as it is. When the focus has to stay, KeyPress handles it and sets the code
    // to 0.
    const bool enterAlPulsar = m_opciones.Enter != ConEnter::Nada && !m_opciones.EnterRetieneFoco;
    if (m_opciones.CtrlS == Atajo::AlPulsar || enterAlPulsar)
        connect(m_combo, &CuadroCombo::KeyDown, this, [this, enterAlPulsar](int* codigo, int shift) {
            if (m_opciones.CtrlS == Atajo::AlPulsar && I::EsCtrlS(*codigo, shift)) {
                *codigo = 0;
                Seleccionar();
            } else if (enterAlPulsar && *codigo == Plataforma::Tecla::Enter) {
                if (m_opciones.Enter == ConEnter::BuscaTexto)
                    FuncionesVarias::ComboBuscarTexto(m_combo);
                else
                    FuncionesVarias::ComboValidarCodigo(m_combo);
            }
        });
    if (m_opciones.Enter != ConEnter::Nada && m_opciones.EnterRetieneFoco)
        connect(m_combo, &CuadroCombo::KeyPress, this, [this](int* codigo) {
            if (*codigo != Plataforma::Tecla::Enter)
                return;
            if (m_opciones.Enter == ConEnter::BuscaTexto)
                FuncionesVarias::ComboBuscarTexto(m_combo);
            else
                FuncionesVarias::ComboValidarCodigo(m_combo);
            *codigo = 0;
        });

    if (m_opciones.AlEscribir != Validar::Nada)
        connect(m_combo, &QComboBox::editTextChanged, this, [this] {
            // The check puts the item's text, which comes back here.
            if (m_validando)
                return;
            // Both the check and the restoring of the typed text below change the edit and would
            // start this handler again without the flag.
            m_validando = true;
            // While the user types, the item is chosen but his text stays:
            // "12" typed in a months list is December, not "1 Enero" then "2".
            QLineEdit* edicion = m_combo->lineEdit();
            // A change made by the program, without the focus in the edit, keeps the text the
            // check puts.
            const bool tecleando = edicion && edicion->hasFocus();
            const QString tecleado = tecleando ? edicion->text() : QString();
            const int cursor = tecleando ? edicion->cursorPosition() : 0;
            ValidarTexto(m_opciones.AlEscribir);
            if (tecleando && edicion->text() != tecleado) {
                edicion->setText(tecleado);
                // setText moves the cursor to the end, which would disturb typing in the middle of
                // the text.
                edicion->setCursorPosition(cursor);
            }
            m_validando = false;
        });

    // Left, a typed code of an item shows that item's text, as chosen from the list.
    if (m_opciones.AlEscribir != Validar::Nada && m_opciones.AlSalir == Salida::Nada)
        connect(m_combo, &CuadroCombo::LostFocus, this, [this] {
            // When the whole window loses the focus, its focusWidget is still the combo; it
            // differs only after a move to another control.
            if (I::FocoDeLaVentana(m_combo) != m_combo)
                ValidarTexto(m_opciones.AlEscribir);
        });
    // This handler and the one above are never both connected, so leaving checks the code just
    // once.
    if (m_opciones.AlSalir == Salida::VaciaSiInvalido)
        connect(m_combo, &CuadroCombo::LostFocus, this, [this] {
            // The window losing the focus (a picker, a message) is no leaving.
            if (I::FocoDeLaVentana(m_combo) == m_combo || FuncionesVarias::ComboValidarCodigo(m_combo))
                return;
            // The change of text passes through the typing handler first, if there is one, and
            // then Vaciado is sent.
            m_combo->setEditText(QString());
            Q_EMIT Vaciado();
        });
}

#include "moc_ComboBusqueda.cpp"
