#include "ComboQueRecarga.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "ComboBusqueda.h"
#include "Ventana.h"
#include "platform/CuadroCombo.h"

ComboQueRecarga::ComboQueRecarga(Ventana* ventana, QComboBox* combo) : QObject(combo), m_ventana(ventana), m_combo(combo)
{
    combo->installEventFilter(this);
    if (QLineEdit* edicion = combo->lineEdit())
        edicion->installEventFilter(this);
    if (auto* cuadro = qobject_cast<CuadroCombo*>(combo))
        if (ComboBusqueda* busqueda = ComboBusqueda::De(cuadro))
            if (QPushButton* boton = busqueda->Boton())
                boton->installEventFilter(this);
    Recordar();
}

void ComboQueRecarga::Recordar()
{
    if (!m_combo)
        return;
    m_texto = m_combo->currentText();
    m_indice = m_combo->currentIndex();
}

bool ComboQueRecarga::Igual() const { return m_combo->currentText() == m_texto && m_combo->currentIndex() == m_indice; }

bool ComboQueRecarga::Permite()
{
    if (!m_combo || !m_ventana)
        return true;
    const bool pendiente = m_ventana->isVisible() && m_ventana->HayCambiosSinGuardar();
    if (pendiente && Igual())
        return false;
    // The rest of the change the user just refused (the picker's text, then
    // its validation choosing the item) is undone without a second question.
    if (m_rehusado) {
        Reponer();
        return false;
    }
    const QString texto = m_texto;
    const int indice = m_indice;
    if (!m_ventana->PuedeDescartarCambios()) {
        m_texto = texto;
        m_indice = indice;
        Reponer();
        m_rehusado = true;
        QTimer::singleShot(0, this, [this] { m_rehusado = false; });
        return false;
    }
    Recordar();
    return true;
}

void ComboQueRecarga::Reponer()
{
    const QSignalBlocker bloqueo(m_combo.data());
    m_combo->setCurrentIndex(m_indice);
    if (m_combo->isEditable())
        m_combo->setEditText(m_texto);
}

bool ComboQueRecarga::eventFilter(QObject* objeto, QEvent* evento)
{
    // The user goes to change it: this is what he found. The focus that
    // comes back with the window or from the combo's list is no new start.
    const auto tipo = evento->type();
    if (tipo == QEvent::Wheel || tipo == QEvent::MouseButtonPress)
        Recordar();
    else if (tipo == QEvent::FocusIn) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            Recordar();
    }
    return QObject::eventFilter(objeto, evento);
}
