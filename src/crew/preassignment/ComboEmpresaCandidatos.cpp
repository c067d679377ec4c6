#include "ComboEmpresaCandidatos.h"

#include <QPushButton>
#include <QSignalBlocker>

#include "platform/CuadroCombo.h"
#include "platform/SalidaCampo.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace ComboEmpresaCandidatosInterno {

const QString kEmpresaInvalida = QStringLiteral("Debe seleccionar una empresa válida");

} // namespace ComboEmpresaCandidatosInterno
} // namespace

ComboEmpresaCandidatos::ComboEmpresaCandidatos(CuadroCombo* combo, QPushButton* boton)
    : QObject(combo)
    , m_combo(combo)
{
    combo->setToolTip(QStringLiteral("CTRL-S para la selección de empresa"));
    ComboBusqueda* busqueda = ComboBusqueda::Unir(combo, boton,
                                                  {.Titulo = QStringLiteral("Empresa"),
                                                   .AyudaBoton = QStringLiteral("Selección de empresa (CTRL-S sobre el combo)"),
                                                   .CtrlS = ComboBusqueda::Atajo::AlSoltar,
                                                   .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                                                   .EnterRetieneFoco = true,
                                                   .ElegirEnSilencio = true});
    connect(busqueda, &ComboBusqueda::Elegido, this, &ComboEmpresaCandidatos::DesdeSelector);
    connect(combo, qOverload<int>(&QComboBox::activated), this, &ComboEmpresaCandidatos::Clic);
    connect(combo, &CuadroCombo::LostFocus, this, &ComboEmpresaCandidatos::Salida);
    // Typing a code, or Enter on a part of the text, selects the company.
    connect(combo, &QComboBox::editTextChanged, this, [this] {
        if (m_ocupado)
            return;
        m_ocupado = true;
        FuncionesVarias::ComboValidarCodigo(m_combo);
        m_ocupado = false;
        Verificar();
    });
}

bool ComboEmpresaCandidatos::Poner(const QString& empresa)
{
    m_ocupado = true;
    {
        const QSignalBlocker bloqueo(m_combo);
        m_combo->setEditText(empresa);
        FuncionesVarias::ComboValidarCodigoOpcional(false, m_combo);
    }
    m_ocupado = false;
    const bool valida = m_combo->currentIndex() >= 0 && m_combo->currentText() == m_combo->itemText(m_combo->currentIndex());
    Verificar();
    return valida;
}

void ComboEmpresaCandidatos::Verificar()
{
    const int i = m_combo->currentIndex();
    if (i < 0 || m_combo->currentText() != m_combo->itemText(i) || m_combo->currentText() == m_elegida)
        return;
    m_elegida = m_combo->currentText();
    Q_EMIT Elegida();
}

void ComboEmpresaCandidatos::Clic()
{
    bool valida = false;
    m_ocupado = true;
    {
        const QSignalBlocker bloqueo(m_combo);
        valida = FuncionesVarias::ComboValidarCodigoOpcional(false, m_combo) && m_combo->currentIndex() >= 0;
    }
    m_ocupado = false;
    if (valida) {
        // A click asks again even for the same company.
        m_elegida.clear();
        Verificar();
        return;
    }
    FuncionesVarias::MostrarMensaje(ComboEmpresaCandidatosInterno::kEmpresaInvalida);
    {
        const QSignalBlocker bloqueo(m_combo);
        m_combo->setEditText(QString());
    }
    m_elegida.clear();
    m_combo->setFocus();
}

void ComboEmpresaCandidatos::Salida()
{
    // The window losing the focus (a message, the picker) is no leaving,
    // nor going to the window's cancel: leaving the window says nothing.
    const QWidget* destino = m_combo->window()->focusWidget();
    if (destino == m_combo || Plataforma::SalidaCampo::EsCancelar(destino))
        return;
    bool valida = false;
    m_ocupado = true;
    {
        const QSignalBlocker bloqueo(m_combo);
        valida = !m_combo->currentText().trimmed().isEmpty() && FuncionesVarias::ComboValidarCodigo(m_combo);
    }
    m_ocupado = false;
    if (valida) {
        Verificar();
        return;
    }
    m_elegida.clear();
    Q_EMIT Vaciada();
    FuncionesVarias::MostrarMensaje(ComboEmpresaCandidatosInterno::kEmpresaInvalida);
    const QSignalBlocker bloqueo(m_combo);
    m_combo->setEditText(QString());
}

void ComboEmpresaCandidatos::DesdeSelector(const QString&)
{
    if (m_combo->currentText().trimmed().isEmpty()) {
        m_elegida.clear();
        Q_EMIT Vaciada();
        return;
    }
    Verificar();
}

#include "moc_ComboEmpresaCandidatos.cpp"
