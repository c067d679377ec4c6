/*
 * Builds one dated shift per chosen day from a template id, a time span and a driver list.
 * Form_Load runs Design first, since the calendar needs the server date it fetches;
 * CargarDatosIniciales then copies the template properties into the controls, so these must be set
 * before the window loads. GenerarGuardiasDesdePlantilla validates, confirms and records each
 * day's shift and then its drivers. Each day ends in one of three lists, skipped, failed or
 * generated, and the first two decide the final message and whether the window closes.
 */
#include "frmGenerarGuardias.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "EditorConductores.h"
#include "EditorGuardia.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/CalendarioMeses.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmGenerarGuardias::frmGenerarGuardias(QWidget* padre)
    : VentanaGuardia(padre, QStringLiteral("Generación de Guardia desde Plantilla"))
{
    fmeDatos = Control<QGroupBox>("fmeDatos", QStringLiteral("Datos de la Guardia"));
    txtCodigo = Control<QLabel>("txtCodigo");
    txtEmpresa = Control<QLabel>("txtEmpresa");
    txtOfiTrafico = Control<QLabel>("txtOfiTrafico");
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(50);
    CrearHoras();
    // The company is handed over as a function because txtEmpresa gets its text only in
    // CargarDatosIniciales; a value taken now would miss it.
    CrearConductores({0, 0, 0, 4}, QStringLiteral("El conductor ya se encuentra asignado a la guardia."), false,
                     [this] { return txtEmpresa->text(); });
    ssCalendario = new CalendarioMensual(this, 2);
    ssCalendario->setObjectName(QStringLiteral("ssCalendario"));
    prg = Control<QProgressBar>("prg");
    prg->hide();
    fmeBotones = Control<QFrame>("fmeBotones");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(fmeDatos, F::Campos({
                           {"Códi&go", txtCodigo},
                           {"&Empresa", txtEmpresa},
                           {"&Ofi. de Tráfico", txtOfiTrafico},
                           {"Descri&pción", txtDescripcion},
                           {"&Desde", F::Fila({txtHoraDesde, "&Hasta", txtHoraHasta, F::Estirar()})},
                       }));
    F::Poner(fmeBotones, F::Botones({}, {cmdAceptar, cmdCancelar}).Margenes(0));
    F::Poner(this, F::Columna({F::Fila({F::Columna({fmeDatos, F::Control(fmeConductores).Estira(1)}).Estira(1),
                                        F::Control(ssCalendario).Estira(1)})
                                   .Estira(1),
                               prg, fmeBotones}));
    resize(1100, 520);

    txtHoraDesde->installEventFilter(this);
    txtHoraHasta->installEventFilter(this);
    connect(txtHoraDesde, &QLineEdit::textChanged, this, [this] { ProponerFin(false); });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmGenerarGuardias::GenerarGuardiasDesdePlantilla);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // The days picked, the header and the drivers are what the run creates.
    VigilarCambios({fmeDatos, ssCalendario});
    connect(Conductores, &EditorConductores::Cambio, this, &frmGenerarGuardias::MarcarCambio);
}

frmGenerarGuardias::~frmGenerarGuardias() = default;

bool frmGenerarGuardias::Form_Load()
{
    NEEDED1::ConfigurarTexto(txtDescripcion, false);
    Design();
    // Today is the server's date when Design got a valid one, otherwise RelojSistema's. The days
    // of the month already gone by are disabled: if today is 15 March, 1 to 14 March cannot be
    // picked and the 15th can. On the first of a month the loop disables nothing.
    const QDate hoy = FechaServidor.isValid() ? FechaServidor : RelojSistema::Hoy();
    const QDate primero(hoy.year(), hoy.month(), 1);
    ssCalendario->LimpiarSeleccion();
    ssCalendario->SetRango(primero, QDate(2049, 12, 31));
    for (QDate d = primero; d < hoy; d = d.addDays(1))
        ssCalendario->SetDiaHabilitado(d, false);
    ssCalendario->MostrarFecha(hoy);
    CargarDatosIniciales();
    return true;
}

// Asks the server for the window's settings once. The flag is set before the query, so a query
// that fails is not repeated by a later call and HorasGuardia keeps the value it had.
bool frmGenerarGuardias::Design()
{
    if (m_disenioAplicado)
        return true;
    m_disenioAplicado = true;
    ClsAplicacion& app = *Aplicacion();
    if (app.ConsultarSQLMR(false, Llamada(QStringLiteral("frmGenerarGuardias_Design")).Texto(app.Empresa).Texto(app.Legajo),
                           false))
        HorasGuardia = app.Campo(1).trimmed().toInt();
    // The second result carries the server date. Only its first ten characters are parsed, so
    // "03/15/2024 10:20" gives 15 March 2024; text in another form gives an invalid date, which
    // Form_Load replaces. The empty loop then uses up the results that remain.
    if (app.HayMasResultados()) {
        if (app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            FechaServidor = QDate::fromString(app.Campo(1).trimmed().left(10), QStringLiteral("MM/dd/yyyy"));
        while (app.HayMasResultados()) {
        }
    }
    EditorGuardia::PrepararGrilla(grdEmpleados, {{"Empresa", 8}, {"Legajo", 8}, {"Empleado", 32}, {"Orden", 0}});
    return true;
}

void frmGenerarGuardias::CargarDatosIniciales()
{
    txtEmpresa->setText(Empresa);
    txtOfiTrafico->setText(OficinaDeTrafico);
    txtCodigo->setText(Codigo);
    txtDescripcion->setText(Descripcion);
    // A change of the start hour triggers ProponerFin, so the end hour is set after it and the
    // template's own value is the one that stays.
    txtHoraDesde->SetValue(HoraDesde);
    txtHoraHasta->SetValue(HoraHasta);
    EditorGuardia::PintarFin(txtHoraHasta, false);
    // A copy: nothing of the template is changed here.
    Conductores->Cargar(*Aplicacion(),
                        Llamada(QStringLiteral("Guardias_Plantillas_Personal_Select")).Texto(QString::number(PlantillaID)), false,
                        false);
    Conductores->Mostrar();
    Conductores->HabilitarBotones();
}

// Entering the start hour calls RecordarFin before typing there can trigger ProponerFin; entering
// the end hour repaints it as on loading. The event still goes on to the base filter, whose answer
// is returned.
bool frmGenerarGuardias::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtHoraDesde && evento->type() == QEvent::FocusIn)
        RecordarFin();
    else if (objeto == txtHoraHasta && evento->type() == QEvent::FocusIn)
        EditorGuardia::PintarFin(txtHoraHasta, false);
    return Ventana::eventFilter(objeto, evento);
}

bool frmGenerarGuardias::GenerarGuardiasDesdePlantilla()
{
    // The checks stop at the first one that fails, move the focus to the control concerned and
    // return false before the result lists are cleared, so those still describe the previous run.
    // A description made of blanks counts as empty.
    if (txtDescripcion->text().trimmed().isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Debe ingresar una descripción para la Guardia"), vb::vbCritical,
                           QStringLiteral("Atención"), this);
        txtDescripcion->setFocus();
        return false;
    }
    const QList<QDate> dias = ssCalendario->Seleccionados();
    if (dias.isEmpty()) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("Debe seleccionar al menos un día en el calendario para generar la guardia."));
        ssCalendario->setFocus();
        return false;
    }
    ConductoresGuardia& lista = Conductores->Lista;
    if (lista.Filas.isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("La guardia debe tener al menos un conductor"), vb::vbCritical,
                           QStringLiteral("Atención"), this);
        cmdAgregar->setFocus();
        return false;
    }
    const int n = int(dias.size());
    if (Plataforma::MsgBox(QStringLiteral("Se van a generar %1 guardias.\n¿Desea continuar?").arg(n),
                           vb::vbYesNo | vb::vbInformation, QString(), this)
        != vb::vbYes)
        return false;

    // The bar counts drivers, not days: 3 days with 4 drivers make 12 steps. Each day adds 4
    // whatever its outcome, so the bar still reaches 12 when days are skipped or refused.
    MostrarProgreso(n * int(lista.Filas.size()));
    FechasSalteadas.clear();
    FechasFallidas.clear();
    FechasGeneradas.clear();
    {
        const CursorEspera espera;
        ClsAplicacion& app = *Aplicacion();
        const QTime inicio = txtHoraDesde->Hora();
        const QTime fin = txtHoraHasta->Hora();
        // An end not later than the start falls on the next day. 22:00 to 06:00 on 31 March runs
        // until 1 April 06:00, 08:00 to 08:00 lasts a full day, and 08:00 to 16:00 ends the same
        // day.
        const int extra = inicio >= fin ? 1 : 0;
        const QString formato = QStringLiteral("MM/dd/yyyy");
        for (const QDate& dia : dias) {
            const QString desde = dia.toString(formato) + QLatin1Char(' ') + txtHoraDesde->Value();
            const QString hasta = dia.addDays(extra).toString(formato) + QLatin1Char(' ') + txtHoraHasta->Value();
            const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Guardias_INSERT_FROM_Guardias_Plantillas"))
                                                                             .Texto(QString::number(PlantillaID))
                                                                             .Texto(txtDescripcion->text())
                                                                             .Texto(desde)
                                                                             .Texto(hasta)
                                                                             .Texto(app.Usuario));
            const QString fecha = dia.toString(QStringLiteral("dd/MM/yyyy"));
            if (r.Aceptada()) {
                const QString id = r.Valor("id").trimmed();
                bool conductoresGrabados = true;
                for (int i = 0; i < lista.Filas.size(); ++i) {
                    const ConductorGuardia& f = lista.Filas.at(i);
                    // Grabar stands to the left of && so that it runs for each driver even after a
                    // refusal, while one refusal keeps the flag false: accepted, refused, accepted
                    // gives true, false, false. The order sent is i + 1, so the first row is
                    // number 1.
                    conductoresGrabados = RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Guardias_Personal_Ins"))
                                                                              .Texto(id)
                                                                              .Texto(f.Empresa)
                                                                              .Texto(f.Legajo)
                                                                              .Texto(QString::number(i + 1))
                                                                              .Texto(QString()))
                                              .Aceptada()
                                       && conductoresGrabados;
                }
                if (!conductoresGrabados) {
                    // A shift short of drivers is no generated day: it is voided, so the day can be generated again.
                    app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Guardias_Anular")).Texto(id).Texto(QStringLiteral("0")).Texto(app.Usuario));
                    FechasFallidas << fecha;
                } else {
                    FechasGeneradas << dia;
                }
            } else if (r.Codigo() == 2) {
                // Code 2 means the day already holds a shift with this code. It is kept apart from
                // the failures because it does not hold the window open.
                FechasSalteadas << fecha;
            } else {
                FechasFallidas << fecha;
            }
            prg->setValue(prg->value() + int(lista.Filas.size()));
        }
    }
    TerminarGrabacion();

    // The subtraction works because each day lands in exactly one list: 5 days with 1 skipped and
    // 1 failed leave 3 generated, which is also the size of FechasGeneradas.
    const int generadas = n - int(FechasSalteadas.size()) - int(FechasFallidas.size());
    QString texto;
    if (FechasSalteadas.isEmpty() && FechasFallidas.isEmpty()) {
        texto = n == 1 ? QStringLiteral("Se generó una guardia") : QStringLiteral("Se generaron %1 guardias").arg(n);
        Plataforma::MsgBox(texto, vb::vbInformation, QString(), this);
        CambiosGuardados();
        close();
        return true;
    }
    texto = generadas == 1 ? QStringLiteral("Se generó una guardia.\n\n") : QStringLiteral("Se generaron %1 guardias.\n").arg(generadas);
    if (!FechasSalteadas.isEmpty()) {
        texto += QStringLiteral("Las siguientes fechas no pudieron ser generadas, porque ya contienen guardias con el código '")
               + txtCodigo->text() + QStringLiteral("':\n\n");
        for (const QString& f : FechasSalteadas)
            texto += f + QLatin1Char('\n');
    }
    if (!FechasFallidas.isEmpty()) {
        texto += QStringLiteral("\nLas siguientes fechas no pudieron ser generadas por un error al grabar:\n\n");
        for (const QString& f : FechasFallidas)
            texto += f + QLatin1Char('\n');
    }
    Plataforma::MsgBox(texto, vb::vbExclamation, QString(), this);
    // Skipped days alone let the window close with true. A failed day returns before
    // CambiosGuardados, so the window stays open and its data is not taken as saved; the next
    // Aceptar reads the calendar again.
    if (!FechasFallidas.isEmpty())
        return false;
    CambiosGuardados();
    close();
    return true;
}

ZOLM_VENTANA(frmGenerarGuardias)

#include "moc_frmGenerarGuardias.cpp"
