#include "EditorCabeceraGuardia.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <optional>

#include "EditorConductores.h"
#include "EditorGuardia.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"

EditorCabeceraGuardia::EditorCabeceraGuardia(QWidget* padre, const QString& titulo, const Textos& textos)
    : VentanaGuardia(padre, titulo), m_textos(textos)
{
    fmeDatosPlantilla = Control<QGroupBox>("fmeDatosPlantilla", textos.Marco);
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setMinimumContentsLength(22);
    cmdBuscaEmpresa = Control<QPushButton>("cmdBuscaEmpresa");
    cboOfiTrafico = Control<CuadroCombo>("cboOfiTrafico");
    cboOfiTrafico->setMinimumContentsLength(22);
    cmdBuscaOfiTrafico = Control<QPushButton>("cmdBuscaOfiTrafico");
    txtOfiTrafico = Control<QLabel>("txtOfiTrafico");
    txtCodigo = Control<QLabel>("txtCodigo");
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(50);

    EditorGuardia::UnirCombos(this, cboEmpresa, cmdBuscaEmpresa, cboOfiTrafico, cmdBuscaOfiTrafico, titulo, [this] {
        if (!m_cargando)
            MarcarCambio();
    });
    Opciones.AlSalirConCambios = DeseaContinuar();
    VigilarCambios({fmeDatosPlantilla});
}

EditorCabeceraGuardia::~EditorCabeceraGuardia() = default;

void EditorCabeceraGuardia::CrearConductores(const ColumnasConductores& columnas)
{
    VentanaGuardia::CrearConductores(columnas, m_textos.YaAsignado, columnas.Asistencia > 0,
                                     [this] { return cboEmpresa->currentText(); });
    connect(Conductores, &EditorConductores::Cambio, this, &EditorCabeceraGuardia::MarcarCambio);
}

void EditorCabeceraGuardia::CrearBotones()
{
    fmeBotones = Control<QFrame>("fmeBotones");
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    prg = Control<QProgressBar>("prg");
    prg->hide();
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

bool EditorCabeceraGuardia::Form_Load()
{
    NEEDED1::ConfigurarTexto(txtDescripcion, false);
    m_cargando = true;
    Design();
    CargarDatosIniciales();
    EditorGuardia::MostrarOficina(PermiteCambiarOfiTrafico, cboOfiTrafico, cmdBuscaOfiTrafico, txtOfiTrafico);
    m_cargando = false;
    CambiosGuardados();
    return true;
}

void EditorCabeceraGuardia::CargarDiseno(const QString& procedimiento,
                                         std::initializer_list<std::pair<const char*, double>> columnas)
{
    ClsAplicacion& app = *Aplicacion();
    {
        const QSignalBlocker silencio(cboEmpresa);
        app.CargarControlesMR(this, Llamada(procedimiento).Texto(app.Empresa).Texto(app.Legajo).Texto(Empresa), false);
    }
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        HorasGuardia = app.Campo(1).trimmed().toInt();
    while (app.HayMasResultados()) {
    }
    EditorGuardia::PrepararGrilla(grdEmpleados, columnas);
}

void EditorCabeceraGuardia::CargarCabecera()
{
    cboEmpresa->setEditText(Empresa);
    cboOfiTrafico->setEditText(OficinaDeTrafico);
    txtOfiTrafico->setText(OficinaDeTrafico);
    if (TipoOperacion != 0) {
        FuncionesVarias::ComboValidarCodigoOpcional(false, cboOfiTrafico);
        txtCodigo->setText(Codigo);
        txtDescripcion->setText(Descripcion);
    } else {
        txtCodigo->setText(QStringLiteral("(Nuevo)"));
    }
}

void EditorCabeceraGuardia::MostrarModo()
{
    const bool consulta = TipoOperacion == 2;
    cmdAceptar->setVisible(!consulta);
    cmdCancelar->setVisible(!consulta);
    cmdSalir->setVisible(consulta);
    cmdHistorial->setEnabled(TipoOperacion != 0);
    Conductores->PermitirCambios(!consulta);
}

QString EditorCabeceraGuardia::OficinaEnviada() const
{
    return PermiteCambiarOfiTrafico ? cboOfiTrafico->currentText() : txtOfiTrafico->text();
}

bool EditorCabeceraGuardia::Falla(const QString& texto, QWidget* foco)
{
    Plataforma::MsgBox(texto, vb::vbCritical, QStringLiteral("Atención"), this);
    foco->setFocus();
    return false;
}

bool EditorCabeceraGuardia::ValidarCabecera()
{
    if (cboEmpresa->currentText().trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresa))
        return Falla(m_textos.SinEmpresa, cboEmpresa);
    if (PermiteCambiarOfiTrafico
        && (cboOfiTrafico->currentText().trimmed().isEmpty()
            || !FuncionesVarias::ComboValidarCodigoOpcional(false, cboOfiTrafico)))
        return Falla(m_textos.SinOficina, cboOfiTrafico);
    if (txtDescripcion->text().trimmed().isEmpty())
        return Falla(m_textos.SinDescripcion, txtDescripcion);
    return true;
}

bool EditorCabeceraGuardia::GrabarCabecera()
{
    ClsAplicacion& app = *Aplicacion();
    ConductoresGuardia& lista = Conductores->Lista;
    std::optional<CursorEspera> espera(std::in_place);
    if (!lista.Filas.isEmpty())
        MostrarProgreso(int(lista.Filas.size()));
    const QString oficina = OficinaEnviada();
    const bool alta = TipoOperacion == 0;
    const QString& nombre = m_textos.Nombre;
    QString codigo = txtCodigo->text();
    if (alta) {
        codigo = EditorGuardia::CodigoNuevo(app, cboEmpresa->currentText(), oficina);
        if (codigo.isEmpty()) {
            espera.reset();
            TerminarGrabacion();
            FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo obtener el código de la ") + nombre + QLatin1Char('.'));
            return false;
        }
    }
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, LlamadaCabecera(alta, codigo, oficina));
    if (!r.Aceptada()) {
        espera.reset();
        TerminarGrabacion();
        EditorGuardia::AvisarRechazo(r, m_textos.YaExiste);
        return false;
    }
    if (alta) {
        Id() = r.Valor("id").trimmed().toInt();
        Codigo = codigo;
    }
    const QStringList rechazos = EnviarConductores(app, lista, m_textos.InsertarConductor, m_textos.BorrarConductor,
                                                   QString::number(Id()), r.Valor("Audit_Revision"),
                                                   [this](int fila) { prg->setValue(fila); });
    espera.reset();
    TerminarGrabacion();
    if (!rechazos.isEmpty()) {
        // The header stands: the window goes on as its modification, and
        // "Aceptar" sends again only the drivers still marked.
        TipoOperacion = 1;
        txtCodigo->setText(Codigo);
        cmdHistorial->setEnabled(true);
        CabeceraGrabada();
        Conductores->Mostrar();
        Conductores->HabilitarBotones();
        FuncionesVarias::MostrarMensaje(QStringLiteral("La ") + nombre
                                        + QStringLiteral(" se grabó, pero no se pudieron grabar estos conductores:\n")
                                        + rechazos.join(QLatin1Char('\n')));
        return false;
    }
    if (alta)
        Plataforma::MsgBox(QStringLiteral("Se creó la ") + nombre + QStringLiteral(" con el código '") + codigo + QLatin1Char('\''),
                           vb::vbInformation, QString(), this);
    CambiosGuardados();
    close();
    return true;
}

#include "moc_EditorCabeceraGuardia.cpp"
