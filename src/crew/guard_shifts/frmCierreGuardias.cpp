#include "frmCierreGuardias.h"

#include <QGroupBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "BusquedaConductor.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "crew/guard_shifts/frmHoraGuardia.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmCierreGuardias::frmCierreGuardias(QWidget* padre)
    : GuardiasDelConductor(padre, QStringLiteral("Cierre de Guardias"), QStringLiteral("Guardias"))
{
    UnirEmpresa({.Enter = ComboBusqueda::ConEnter::Valida});
    // The pick button remembers the company before it opens.
    cmdEmpresas->installEventFilter(this);
    connect(cboEmpresaLegajo, &QComboBox::editTextChanged, this, &frmCierreGuardias::EmpresaCambiada);
    connect(cboEmpresaLegajo, &QComboBox::activated, this, &frmCierreGuardias::EmpresaElegida);
    connect(cboEmpresaLegajo, &CuadroCombo::LostFocus, this, [this] {
        if (cboEmpresaLegajo->currentText() == m_empresaRecordada)
            return;
        if (cboEmpresaLegajo->currentText().trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigo(cboEmpresaLegajo))
            ReponerEmpresa();
    });
    cboEmpresaLegajo->installEventFilter(this);

    namespace F = Formulario;
    F::Poner(fraGuardias, F::Columna({F::Control(grdGuardias).Estira(1)}));
    resize(900, 440);

    grdGuardias->installEventFilter(this);
    connect(grdGuardias, &vaSpread::ButtonClicked, this, [this](int col, int fila, int) {
        if (col == ColCerrar && fila > 0)
            Cerrar(fila);
    });
    connect(grdGuardias, &vaSpread::KeyDown, this, [this](int* codigo, int) {
        const int fila = grdGuardias->ActiveRow();
        if ((*codigo == Qt::Key_Delete || *codigo == 46 || *codigo == 8) && grdGuardias->ActiveCol() == ColCierre && fila > 0
            && fila <= grdGuardias->MaxRows()) {
            grdGuardias->SetText(ColCierre, fila, QString());
            MarcarCambio();
            *codigo = 0;
        }
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmCierreGuardias::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // The closing dates given are the work.
    Opciones.AlSalirConCambios = DeseaContinuar();
}

bool frmCierreGuardias::Design()
{
    if (m_disenioAplicado)
        return true;
    m_disenioAplicado = true;
    CargarDiseno(QStringLiteral("frmCierreGuardias_Design"),
                 {{"", 0}, {"Emp", 4}, {"Descripción", 20}, {"Desde", 14}, {"Hasta", 14}, {"Asistencia", 14}, {"Cierre", 14},
                  {"Cerrar", 6}},
                 true);
    return true;
}

void frmCierreGuardias::CargarDatosIniciales()
{
    Retenido = true;
    cboEmpresaLegajo->setEditText(Aplicacion()->Empresa);
    FuncionesVarias::ComboValidarCodigo(cboEmpresaLegajo);
    Retenido = false;
    m_empresaRecordada = cboEmpresaLegajo->currentText();
    LimpiarConductor();
}

bool frmCierreGuardias::eventFilter(QObject* objeto, QEvent* evento)
{
    if ((evento->type() == QEvent::FocusIn && objeto == cboEmpresaLegajo)
        || (evento->type() == QEvent::MouseButtonPress && objeto == cmdEmpresas))
        m_empresaRecordada = cboEmpresaLegajo->currentText();
    return GuardiasDelConductor::eventFilter(objeto, evento);
}

bool frmCierreGuardias::PerderCambios()
{
    const PreguntaSalida p = DeseaContinuar();
    return Plataforma::MsgBox(p.Texto, p.Estilo, p.Titulo, this) == vb::vbYes;
}

void frmCierreGuardias::ReponerEmpresa()
{
    Retenido = true;
    cboEmpresaLegajo->setEditText(m_empresaRecordada);
    FuncionesVarias::ComboValidarCodigo(cboEmpresaLegajo);
    Retenido = false;
}

void frmCierreGuardias::EmpresaCambiada()
{
    if (Retenido)
        return;
    const QSignalBlocker silencio(cboEmpresaLegajo);
    if (FuncionesVarias::ComboValidarCodigo(cboEmpresaLegajo) && cboEmpresaLegajo->currentIndex() >= 0) {
        if (cboEmpresaLegajo->currentText() == m_empresaRecordada)
            return;
        if (HayCambiosSinGuardar() && !PerderCambios()) {
            ReponerEmpresa();
            return;
        }
        CambiosGuardados();
        m_empresaRecordada = cboEmpresaLegajo->currentText();
        LimpiarConductor();
    }
}

void frmCierreGuardias::EmpresaElegida()
{
    if (Retenido)
        return;
    if (cboEmpresaLegajo->currentText() == m_empresaRecordada)
        return;
    if (HayCambiosSinGuardar()) {
        if (!PerderCambios()) {
            ReponerEmpresa();
            return;
        }
        CambiosGuardados();
    }
    m_empresaRecordada = cboEmpresaLegajo->currentText();
    LimpiarConductor();
}

void frmCierreGuardias::BuscarLegajo()
{
    using R = BusquedaConductor::Resultado;
    const QString texto = txtLegajo->text();
    const BusquedaConductor b = BusquedaConductor::Buscar(this, cboEmpresaLegajo, texto);
    if (b.Avisar(this, txtLegajo, texto))
        return;
    switch (b.Como) {
    case R::Cancelado:
        txtLegajo->clear();
        txtLegajo->setFocus();
        return;
    case R::Uno:
    case R::Elegido:
        if (HayCambiosSinGuardar() && !PerderCambios()) {
            txtLegajo->clear();
            return;
        }
        // A driver taken frees the company combo again.
        Retenido = false;
        lblLegajo->clear();
        lblLegajo->setText(b.Descripcion);
        TraerGuardias();
        break;
    default:
        break;
    }
    txtLegajo->clear();
}

void frmCierreGuardias::TraerGuardias()
{
    if (!HayConductor())
        return;
    CambiosGuardados();
    vaSpread* g = grdGuardias;
    LlenarGuardias(ConsultarGuardias(QStringLiteral("Guardias_Personal_Cierre_Grilla"), true),
                   {"id", "empresa", "descripcion", "desde", "hasta", "asistencia"}, [g](int fila) {
                       g->Celda(ColCerrar, fila).SetCellType(TipoCelda::Boton).SetTypeButtonText(QStringLiteral("Cerrar"));
                       g->Celda(ColCierre, fila).SetForeColor(QColor(Qt::blue));
                   });
    if (g->MaxRows() > 0) {
        g->Celdas(1, 1, ColCierre, g->MaxRows()).SetLock(true);
        g->Celdas(ColCerrar, 1, ColCerrar, g->MaxRows()).SetLock(false);
        cmdAceptar->setEnabled(true);
        return;
    }
    Plataforma::MsgBox(
        QStringLiteral("El conductor no está presente en ninguna guardia, o todas sus guardias ya han sido cerradas"),
        vb::vbInformation, QString(), this);
    lblLegajo->clear();
    txtLegajo->setFocus();
    Retenido = true;
    cmdAceptar->setEnabled(false);
}

void frmCierreGuardias::Cerrar(int fila)
{
    frmCierreGuardiasHora* hora = Ventana::Instancia<frmCierreGuardiasHora>();
    hora->Id = grdGuardias->GetText(ColId, fila);
    hora->Hasta = grdGuardias->GetText(ColHasta, fila);
    hora->Desde = grdGuardias->GetText(ColAsistencia, fila);
    hora->MaximoHsAnticipadas = 0;
    Plataforma::MostrarModal(hora);
    const QString fecha = hora->Fecha;
    hora->Descargar();
    if (!frmHoraGuardia::FechaHoraDe(fecha).isValid())
        return;
    grdGuardias->SetText(ColCierre, fila, fecha);
    MarcarCambio();
}

bool frmCierreGuardias::Aceptar()
{
    vaSpread* g = grdGuardias;
    if (lblLegajo->text().isEmpty())
        return Falla(QStringLiteral("No ha seleccionado ningún conductor"));
    bool alguna = false;
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        alguna = alguna || frmHoraGuardia::FechaHoraDe(g->GetText(ColCierre, fila)).isValid();
    if (!alguna)
        return Falla(QStringLiteral("No indicó ningún cierre de guardia."));
    ClsAplicacion& app = *Aplicacion();
    std::optional<CursorEspera> espera(std::in_place);
    for (int fila = 1; fila <= g->MaxRows();) {
        const QDateTime cierre = frmHoraGuardia::FechaHoraDe(g->GetText(ColCierre, fila));
        if (!cierre.isValid()) {
            ++fila;
            continue;
        }
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, Llamada::ConRetorno(QStringLiteral("Guardias_Personal_Cierre_Ins"))
                                                                         .Texto(g->GetText(ColId, fila))
                                                                         .Texto(cierre.toString(QStringLiteral("MM/dd/yyyy HH:mm")))
                                                                         .Texto(app.Usuario)
                                                                         .Texto(QStringLiteral("(NINGUNO)")));
        if (!r.Aceptada()) {
            espera.reset();
            // A failure the driver showed already is not followed by a second message.
            if (!r.FalloMostrado())
                FuncionesVarias::MostrarMensaje(r.Mensaje().isEmpty() ? QStringLiteral("Error al Grabar los Datos.")
                                                                  : QStringLiteral("Error al Grabar los Datos.\n") + r.Mensaje());
            return false;
        }
        // Closed: it leaves the list, so another "Aceptar" sends only the rest.
        const int filas = g->MaxRows();
        g->DeleteRows(fila, 1);
        if (g->MaxRows() == filas)
            g->SetMaxRows(filas - 1);
    }
    espera.reset();
    Plataforma::MsgBox(QStringLiteral("Los cierres de guardia se registraron con éxito."), vb::vbInformation, QString(), this);
    LimpiarConductor();
    CambiosGuardados();
    return true;
}

ZOLM_VENTANA(frmCierreGuardias)

#include "moc_frmCierreGuardias.cpp"
