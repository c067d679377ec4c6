#include "frmConceptosTiposABM.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "EdicionConceptos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/Odbc.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/TeclasVb.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/ComboBusqueda.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmConceptosTiposABMInterno {
// A validity day as the calls take it: "mm/dd/yyyy" and the time, or empty.
QString DiaLlamada(const fpDateTime* campo, const char* hora)
{
    if (campo->Vacio() || !campo->Fecha().isValid())
        return QString();
    return campo->Fecha().toString(QStringLiteral("MM/dd/yyyy ")) + QLatin1String(hora);
}
} // namespace frmConceptosTiposABMInterno
} // namespace

frmConceptosTiposABM::frmConceptosTiposABM(QWidget* padre) : Ventana(padre, QStringLiteral("Tipo de Concepto"))
{
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setMinimumContentsLength(26);
    cmdBuscaEmpresa = Control<QPushButton>("cmdBuscaEmpresa");
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(60);
    fmeAnulado = Control<QGroupBox>("fmeAnulado");
    chkAnulado = Control<QCheckBox>("chkAnulado", QStringLiteral("Anulado"));
    chkAnulado->setChecked(true);
    chkAnulado->setEnabled(false);
    chkVigencia = Control<QCheckBox>("chkVigencia", QStringLiteral("Indica Vigencia"));
    fmeVigencia = Control<QGroupBox>("fmeVigencia");
    txtVigenciaDesde = Control<fpDateTime>("txtVigenciaDesde");
    txtVigenciaHasta = Control<fpDateTime>("txtVigenciaHasta");
    fmeModo = Control<QGroupBox>("fmeModo", QStringLiteral("Tipo de Valor"));
    chkPorKilometros = Control<QCheckBox>("chkPorKilometros", QStringLiteral("Por Kilómetros"));
    chkPorHoras = Control<QCheckBox>("chkPorHoras", QStringLiteral("Por Horas"));
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));

    namespace F = Formulario;
    F::Poner(fmeAnulado, F::Fila({chkAnulado}));
    F::Poner(fmeVigencia, F::Fila({"Vig. &Desde", txtVigenciaDesde, "Vig. &Hasta", txtVigenciaHasta, F::Estirar()}));
    F::Poner(fmeModo, F::Fila({chkPorKilometros, chkPorHoras, F::Estirar()}));
    F::Poner(this, F::Columna({F::Campos({{"&Empresa", F::Fila({F::Control(cboEmpresa).Estira(1), cmdBuscaEmpresa})},
                                          {"Descri&pción", txtDescripcion}}),
                               fmeAnulado, chkVigencia, fmeVigencia, fmeModo,
                               F::Botones({cmdHistorial}, {cmdAceptar, cmdCancelar, cmdSalir})}));

    ComboBusqueda::Unir(cboEmpresa, cmdBuscaEmpresa,
                        {.Titulo = windowTitle(), .AlEscribir = ComboBusqueda::Validar::Opcional,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    EdicionConceptos::Mayusculas(cboEmpresa);
    connect(cboEmpresa, &QComboBox::editTextChanged, this, [this] { MarcarCambio(); });
    for (QLineEdit* campo : {static_cast<QLineEdit*>(txtDescripcion), static_cast<QLineEdit*>(txtVigenciaDesde),
                             static_cast<QLineEdit*>(txtVigenciaHasta)})
        connect(campo, &QLineEdit::textChanged, this, [this] { MarcarCambio(); });
    connect(chkVigencia, &QCheckBox::clicked, this, &frmConceptosTiposABM::VigenciaCambiada);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmConceptosTiposABM::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmConceptosTiposABM::Cancelar);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdHistorial, &QPushButton::clicked, this, [this] {
        FuncionesVariasAuditoria::MostrarAuditoriaCambios(Llamada(QStringLiteral("Conceptos_Tipos_Audit_Consultar")).Entero(Id),
                                                          QStringLiteral("Tipos de Conceptos"));
    });
    Opciones.AlSalirConCambios = DeseaContinuar();
    VigilarCambios({this});
}

bool frmConceptosTiposABM::Form_Load()
{
    CargarDesign();
    CargarDatosIniciales();
    for (fpDateTime* campo : {txtVigenciaDesde, txtVigenciaHasta})
        campo->SetRango(QDate(1900, 1, 1), QDate(2079, 6, 6));
    CambiosGuardados();
    return true;
}

void frmConceptosTiposABM::CargarDesign()
{
    ClsAplicacion& app = *Aplicacion();
    app.CargarControlesMR(this, Llamada(QStringLiteral("frmConceptosTiposABM_Design")).Texto(app.Empresa).Texto(app.Legajo), false);
    while (app.HayMasResultados()) {
    }
    cboEmpresa->setCurrentIndex(-1);
}

void frmConceptosTiposABM::CargarDatosIniciales()
{
    cboEmpresa->setEditText(Empresa);
    FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresa);
    fmeAnulado->setVisible(Anulado);
    const QString hoy = RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy"));
    if (TipoOperacion != 0) {
        txtDescripcion->setText(Descripcion);
        if (QDate::fromString(VigenciaHasta.left(10), QStringLiteral("dd/MM/yyyy")).isValid()) {
            m_tagDesde = VigenciaDesde;
            m_tagHasta = VigenciaHasta;
            chkVigencia->setChecked(true);
        } else {
            txtVigenciaDesde->SetValue(hoy);
            txtVigenciaHasta->SetValue(hoy);
            chkVigencia->setChecked(false);
        }
        VigenciaCambiada();
        chkPorHoras->setChecked(PorHoras);
        chkPorKilometros->setChecked(PorKilometros);
    } else {
        txtDescripcion->clear();
        txtVigenciaDesde->SetValue(hoy);
        txtVigenciaHasta->SetValue(hoy);
        chkVigencia->setChecked(false);
        VigenciaCambiada();
        chkPorKilometros->setChecked(false);
        chkPorHoras->setChecked(false);
    }
    const bool ver = TipoOperacion == 2;
    cmdAceptar->setVisible(!ver);
    cmdCancelar->setVisible(!ver);
    cmdSalir->setVisible(ver);
    if (ver) {
        for (QWidget* w : {static_cast<QWidget*>(txtDescripcion), static_cast<QWidget*>(chkVigencia),
                           static_cast<QWidget*>(fmeVigencia), static_cast<QWidget*>(fmeModo),
                           static_cast<QWidget*>(cboEmpresa), static_cast<QWidget*>(cmdBuscaEmpresa)})
            w->setEnabled(false);
    } else if (TipoOperacion == 1) {
        chkPorKilometros->setEnabled(BloqueaKms);
        chkPorHoras->setEnabled(BloqueaHs);
        cboEmpresa->setEnabled(BloqueaEmpresa);
        cmdBuscaEmpresa->setEnabled(BloqueaEmpresa);
    } else {
        cmdHistorial->setEnabled(false);
    }
}

void frmConceptosTiposABM::VigenciaCambiada()
{
    const bool vigencia = chkVigencia->isChecked();
    fmeVigencia->setEnabled(vigencia);
    if (vigencia) {
        txtVigenciaDesde->SetValue(m_tagDesde);
        txtVigenciaHasta->SetValue(m_tagHasta);
    } else {
        m_tagDesde = txtVigenciaDesde->Value();
        m_tagHasta = txtVigenciaHasta->Value();
        txtVigenciaDesde->SetValue(QString());
        txtVigenciaHasta->SetValue(QString());
    }
}

bool frmConceptosTiposABM::ValidarDatos()
{
    using EdicionConceptos::Falla;
    if (cboEmpresa->currentText().trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresa))
        return Falla(QStringLiteral("Debe ingresar una Empresa para el Tipo de Concepto"), cboEmpresa);
    if (txtDescripcion->text().trimmed().isEmpty())
        return Falla(QStringLiteral("Debe ingresar una descripción para el Tipo de Concepto"), txtDescripcion);
    if (chkVigencia->isChecked()) {
        for (fpDateTime* campo : {txtVigenciaDesde, txtVigenciaHasta})
            if (campo->Value() == QLatin1String("01/01/1900"))
                campo->SetValue(QString());
        if (txtVigenciaDesde->Vacio())
            return Falla(QStringLiteral("Debe ingresar Vigencia Desde"), txtVigenciaDesde);
        if (txtVigenciaHasta->Vacio())
            return Falla(QStringLiteral("Debe ingresar Vigencia Hasta"), txtVigenciaHasta);
        if (txtVigenciaDesde->Fecha() > txtVigenciaHasta->Fecha())
            return Falla(QStringLiteral("Vigencia Desde no puede ser mayor a Vigencia Hasta"), txtVigenciaHasta);
    }
    if (!chkPorKilometros->isChecked() && !chkPorHoras->isChecked())
        return Falla(QStringLiteral("Debe indicar el Tipo de Valor"), chkPorKilometros);
    return true;
}

bool frmConceptosTiposABM::Grabar()
{
    namespace I = frmConceptosTiposABMInterno;
    if (!ValidarDatos())
        return false;
    ClsAplicacion& app = *Aplicacion();
    bool respuesta = false;
    {
        const CursorEspera espera;
        respuesta = app.ConsultarSQL(Llamada::ConRetorno(QStringLiteral("Conceptos_Tipos_ABM"))
                                         .Texto(TipoOperacion != 0 ? QStringLiteral("M") : QStringLiteral("A"))
                                         .Texto(QString::number(Id))
                                         .Texto(cboEmpresa->currentText())
                                         .Texto(txtDescripcion->text())
                                         .Texto(I::DiaLlamada(txtVigenciaDesde, "00:00"))
                                         .Texto(I::DiaLlamada(txtVigenciaHasta, "23:59"))
                                         .Texto(chkPorKilometros->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                                         .Texto(chkPorHoras->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                                         .Texto(app.Usuario));
    }
    if (!respuesta) {
        // A failed statement was shown by the application object: the input stays for another try.
        if (app.RetornoEjecucion() == Db::SQL_ERROR || !app.UltimoErrorDriver().isEmpty())
            return false;
        CambiosGuardados();
        close();
        return true;
    }
    FuncionesVarias::MostrarMensaje(app.Campo(QStringLiteral("Descripcion")));
    const int error = app.Campo(QStringLiteral("Error")).trimmed().toInt();
    if (error == 2)
        txtVigenciaDesde->setFocus();
    else if (error == 3)
        txtVigenciaHasta->setFocus();
    return false;
}

void frmConceptosTiposABM::Cancelar()
{
    if (PuedeSalir())
        close();
}

ZOLM_VENTANA(frmConceptosTiposABM)

#include "moc_frmConceptosTiposABM.cpp"
