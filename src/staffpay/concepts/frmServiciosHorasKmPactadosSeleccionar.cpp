/*
 * Offers the agreed hours and kilometres available for one or two services and saves the ones
 * picked. ObtenerHorasKmPactados drives it: it stores the ids, has Design lay out the window and
 * load the lists, shows the window modally if there is something to choose, and unloads it. The
 * before and after labels of each service hold the state: Tildar writes the ticked value into the
 * after label, Cambio compares the two, and Grabar sends the services that differ.
 */
#include "frmServiciosHorasKmPactadosSeleccionar.h"

#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosHorasKmPactadosSeleccionarInterno {
// Marks an after label as picked with bold type on pink, or puts it back to normal type on pale
// yellow.
void Pintar(QLabel* etiqueta, bool elegido)
{
    QFont f = etiqueta->font();
    f.setBold(elegido);
    etiqueta->setFont(f);
    // A QLabel does not fill its background by default, so the palette colour set below would not
    // show without this.
    etiqueta->setAutoFillBackground(true);
    QPalette p = etiqueta->palette();
    p.setColor(QPalette::Window, elegido ? QColor(255, 192, 192) : QColor(255, 255, 192));
    etiqueta->setPalette(p);
}
} // namespace frmServiciosHorasKmPactadosSeleccionarInterno
} // namespace

frmServiciosHorasKmPactadosSeleccionar::frmServiciosHorasKmPactadosSeleccionar(QWidget* padre)
    : Ventana(padre, QStringLiteral("Seleccionar Horas / Km"))
{
    grdHorasPactadas = Control<vaSpread>("grdHorasPactadas");
    grKmPactados = Control<vaSpread>("grKmPactados");
    grHorasPactadas2 = Control<vaSpread>("grHorasPactadas2");
    grKmPactados2 = Control<vaSpread>("grKmPactados2");
    // Both services share one structure; the suffix only keeps object names apart, as in
    // txtEmpresa and txtEmpresa2. Code that works on a Servicio thus serves either side.
    Uno = Armar("", grdHorasPactadas, grKmPactados);
    Dos = Armar("2", grHorasPactadas2, grKmPactados2);
    fraBotonesDoble = Control<QWidget>("fraBotonesDoble");
    fraBotonesSimple = Control<QWidget>("fraBotonesSimple");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdAceptarSimple = Control<QPushButton>("cmdAceptarSimple", QStringLiteral("&Aceptar"));
    cmdCancelarSimple = Control<QPushButton>("cmdCancelarSimple", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    const auto panel = [this](const Servicio& s, const char* nombre) {
        auto* w = Control<QWidget>(nombre);
        F::Poner(w, F::Columna({F::Campos({{"Empresa", s.txtEmpresa}, {"Servicio", s.txtServicio}, {"Fecha", s.txtFecha}}),
                                F::Campos({{"", "Antes", "Después"},
                                           {"Horas Pactadas", s.txtHorasAntes, s.txtHorasDespues},
                                           {"Km Pactados", s.txtKmAntes, s.txtKmDespues}}),
                                "&Horas Pactadas", F::Control(s.grdHoras).Estira(1),
                                "&Kilometros Pactados", F::Control(s.grdKm).Estira(1)}).Margenes(0));
        return w;
    };
    QWidget* fraServicio1 = panel(Uno, "fraServicio1");
    fraServicio2 = panel(Dos, "fraServicio2");
    F::Poner(fraBotonesDoble, F::Botones({}, {cmdAceptar, cmdCancelar}).Margenes(0));
    F::Poner(fraBotonesSimple, F::Botones({}, {cmdAceptarSimple, cmdCancelarSimple}).Margenes(0));
    F::Poner(this, F::Columna({F::Fila({F::Control(fraServicio1).Estira(1), F::Control(fraServicio2).Estira(1)}).Estira(1),
                               fraBotonesDoble, fraBotonesSimple}));

    // A tick can be reported by either signal, so both lead to Tildar. Handling the same tick
    // twice gives the same labels, because Tildar works from the cell's present value and not by
    // toggling.
    for (vaSpread* g : {grdHorasPactadas, grKmPactados, grHorasPactadas2, grKmPactados2}) {
        connect(g, &vaSpread::Change, this, [this, g](int col, int fila) {
            if (col == kColSel)
                Tildar(g, fila);
        });
        connect(g, &vaSpread::ButtonClicked, this, [this, g](int col, int fila, int) {
            if (col == kColSel)
                Tildar(g, fila);
        });
    }
    for (QPushButton* b : {cmdAceptar, cmdAceptarSimple})
        connect(b, &QPushButton::clicked, this, &frmServiciosHorasKmPactadosSeleccionar::Aceptar);
    for (QPushButton* b : {cmdCancelar, cmdCancelarSimple})
        connect(b, &QPushButton::clicked, this, &frmServiciosHorasKmPactadosSeleccionar::Cancelar);
    // The agreed values picked other than the service's; nothing picked, nothing asked.
    Opciones.AlSalirConCambios = {QStringLiteral("Desea salir sin guardar las modificaciones?"),
                                  vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("Atencion")};
    VigilarCambios({grdHorasPactadas, grKmPactados, grHorasPactadas2, grKmPactados2});
}

frmServiciosHorasKmPactadosSeleccionar::Servicio frmServiciosHorasKmPactadosSeleccionar::Armar(const char* sufijo, vaSpread* horas,
                                                                                               vaSpread* km)
{
    const auto etiqueta = [this, sufijo](const char* nombre) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(nombre) + QLatin1String(sufijo));
        l->setMinimumWidth(70);
        return l;
    };
    // The values are matched by position, so this order has to follow the members of Servicio.
    // Swapping two labels would still compile, as they share a type.
    return {etiqueta("txtEmpresa"),    etiqueta("txtServicio"),     etiqueta("txtFecha"),     etiqueta("txtHorasAntes"),
            etiqueta("txtKmAntes"),    etiqueta("txtHorasDespues"), etiqueta("txtKmDespues"), horas, km};
}

// Depends on ServicioID being set beforehand, which ObtenerHorasKmPactados does before it calls
// Design.
bool frmServiciosHorasKmPactadosSeleccionar::Form_Load()
{
    // The window exists for a service just derived.
    return ServicioID > 0;
}

// Copies the result the application object is currently on, so the caller must have moved to the
// right one first. The parameter valor names the field shown in the value column, which differs
// between the hours and kilometres lists.
void frmServiciosHorasKmPactadosSeleccionar::Llenar(vaSpread* grilla, const char* valor)
{
    ClsAplicacion& app = *Aplicacion();
    grilla->SetMaxCols(4);
    grilla->SetMaxRows(0);
    for (int n = app.cantidad(), f = 1; f <= n; ++f, app.MoveNext()) {
        // Only records whose Anulado is exactly "0" are offered. The others are passed over
        // without leaving a gap, as rows are added one at a time.
        if (app.Campo(QStringLiteral("Anulado")).trimmed() != QLatin1String("0"))
            continue;
        const int r = grilla->MaxRows() + 1;
        grilla->SetMaxRows(r);
        grilla->SetText(kColSel, r, QStringLiteral("0"));
        grilla->SetText(kColValor, r, app.Campo(QString::fromLatin1(valor)));
        grilla->SetText(kColComentario, r, app.Campo(QStringLiteral("Comentario")));
        grilla->SetText(kColId, r, app.Campo(QStringLiteral("Id")));
    }
    if (grilla->MaxRows() > 0) {
        // Everything but the checkbox is locked, so the user can choose among the agreed values
        // but not edit them.
        grilla->Celdas(kColValor, 1, 4, grilla->MaxRows()).SetLock(true);
        grilla->Celdas(kColSel, 1, kColSel, grilla->MaxRows()).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true).SetLock(false);
    }
}

// Reads one query with several results in a fixed order: heading, kilometres and hours of the
// first service, then the same three for the second when Doble is set. Returns whether any list
// got a row.
bool frmServiciosHorasKmPactadosSeleccionar::Cargar2()
{
    ClsAplicacion& app = *Aplicacion();
    // All four grids are emptied first, so a list that the reading below never reaches stays blank
    // and does not count as a choice.
    for (vaSpread* g : {grdHorasPactadas, grKmPactados, grHorasPactadas2, grKmPactados2}) {
        g->SetMaxCols(4);
        g->SetMaxRows(0);
        const char* titulos[] = {"Sel", (g == grKmPactados || g == grKmPactados2) ? "Km" : "Horas", "Comentario", "Id"};
        const double anchos[] = {4, 8, 22, 0};
        for (int c = 1; c <= 4; ++c) {
            g->SetText(c, 0, QString::fromLatin1(titulos[c - 1]));
            g->SetColWidth(c, anchos[c - 1] > 0 ? std::max(anchos[c - 1], g->MaxTextColWidth(c)) : 0);
        }
    }
    const Llamada diseno = Doble ? Llamada(QStringLiteral("dbo.frmServiciosHorasKmPactadosSeleccionar_DesignDoble")).Entero(ServicioID).Entero(ServicioId2)
                                 : Llamada(QStringLiteral("dbo.frmServiciosHorasKmPactadosSeleccionar_DesignSimple")).Entero(ServicioID);
    const auto cabecera = [&app](const Servicio& s) {
        s.txtEmpresa->setText(app.Campo(QStringLiteral("ServicioEmpresa")).trimmed());
        s.txtServicio->setText(app.Campo(QStringLiteral("ServicioCodigo")).trimmed());
        s.txtFecha->setText(app.Campo(QStringLiteral("ServicioFecha")).trimmed());
        s.txtHorasAntes->setText(app.Campo(QStringLiteral("HorasPactadas")).trimmed());
        s.txtKmAntes->setText(app.Campo(QStringLiteral("KmPactados")).trimmed());
        // The after values begin as copies of the before ones, which makes Cambio false until
        // something is ticked.
        s.txtHorasDespues->setText(s.txtHorasAntes->text());
        s.txtKmDespues->setText(s.txtKmAntes->text());
    };
    // HayMasResultados moves to the next result and the Pendiente call takes it up. False means
    // only that no result was left; a list without rows does not stop those after it from being
    // read.
    const auto leer = [&app](const auto& cargar) {
        if (!app.HayMasResultados())
            return false;
        app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
        cargar();
        return true;
    };
    // Wrapped in a lambda called on the spot, so that a return at any stage ends the reading but
    // still runs the draining, the painting and the final check below.
    [&] {
        if (!app.ConsultarSQLMR(false, diseno, false))
            return;
        cabecera(Uno);
        // Kilometres come before hours, and swapping the calls would put each list in the other's
        // grid. The lists use the field name "HorasPactados", whereas the heading uses
        // "HorasPactadas".
        if (!leer([&] { Llenar(grKmPactados, "KmPactados"); }) || !leer([&] { Llenar(grdHorasPactadas, "HorasPactados"); }) || !Doble)
            return;
        if (!app.HayMasResultados() || !app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            return;
        cabecera(Dos);
        if (leer([&] { Llenar(grKmPactados2, "KmPactados"); }))
            leer([&] { Llenar(grHorasPactadas2, "HorasPactados"); });
    }();
    // Needed above all after an early return, when unread results may still be pending on the
    // shared object.
    while (app.HayMasResultados()) {
    }
    for (const Servicio* s : {&Uno, &Dos})
        for (QLabel* l : {s->txtHorasDespues, s->txtKmDespues})
            frmServiciosHorasKmPactadosSeleccionarInterno::Pintar(l, false);
    // With no row in any grid there is nothing to choose, and the false returned here keeps the
    // window from being shown.
    for (const vaSpread* g : {grdHorasPactadas, grKmPactados, grHorasPactadas2, grKmPactados2})
        if (g->MaxRows() > 0)
            return true;
    return false;
}

bool frmServiciosHorasKmPactadosSeleccionar::Design()
{
    fraBotonesDoble->setVisible(Doble);
    fraBotonesSimple->setVisible(!Doble);
    fraServicio2->setVisible(Doble);
    // The widths are in twips, 1440 to the inch. At 96 dpi that is 15 per pixel, so two services
    // take 681 pixels and one about 337.
    resize(FuncionesVarias::TwipsAPixeles(Doble ? 10215 : 5055, this, Qt::Horizontal), height());
    return Cargar2();
}

// The fields are assigned first because Design and the loading read them. Unloading comes last on
// both paths, whether the window was shown or had nothing to offer.
void frmServiciosHorasKmPactadosSeleccionar::ObtenerHorasKmPactados(int servicioId, int servicioId2, bool doble)
{
    ServicioID = servicioId;
    ServicioId2 = servicioId2;
    Doble = doble;
    if (Design())
        Plataforma::MostrarModal(this);
    Descargar();
}

void frmServiciosHorasKmPactadosSeleccionar::Tildar(vaSpread* grilla, int fila)
{
    namespace I = frmServiciosHorasKmPactadosSeleccionarInterno;
    // Unticking the other rows below can raise Change again, and the flag stops that from
    // re-entering and resetting the label just written. Rows below 1 are headings.
    if (m_ocupado || fila < 1)
        return;
    m_ocupado = true;
    // The grid alone identifies the target: grKmPactados2, for instance, leads to the kilometres
    // labels of Dos.
    const Servicio& s = (grilla == grHorasPactadas2 || grilla == grKmPactados2) ? Dos : Uno;
    const bool km = grilla == grKmPactados || grilla == grKmPactados2;
    QLabel* despues = km ? s.txtKmDespues : s.txtHorasDespues;
    QLabel* antes = km ? s.txtKmAntes : s.txtHorasAntes;
    if (grilla->GetText(kColSel, fila).trimmed() == QLatin1String("1")) {
        // Makes the checkboxes act as a single choice per grid. Hours and kilometres are separate
        // grids, so one of each can be ticked.
        for (int f = 1; f <= grilla->MaxRows(); ++f)
            if (f != fila)
                grilla->SetText(kColSel, f, QStringLiteral("0"));
        // Written with two decimals, so 7.5 shows as 7.50. This text is also what Grabar sends.
        despues->setText(QString::number(grilla->GetText(kColValor, fila).trimmed().toDouble(), 'f', 2));
        I::Pintar(despues, true);
    } else {
        // Unticking puts the before value back, so the pick no longer counts as a change.
        despues->setText(antes->text());
        I::Pintar(despues, false);
    }
    m_ocupado = false;
}

bool frmServiciosHorasKmPactadosSeleccionar::Cambio(const Servicio& s) const
{
    return s.txtHorasDespues->text() != s.txtHorasAntes->text() || s.txtKmDespues->text() != s.txtKmAntes->text();
}

// The second service counts only when Doble is set, the same condition Grabar applies before
// adding its call.
bool frmServiciosHorasKmPactadosSeleccionar::HayCambios() const { return Cambio(Uno) || (Doble && Cambio(Dos)); }

// Collects one call per changed service and runs them as one batch. Each call carries both values,
// so if only the hours were changed, the kilometres go along with their earlier value. If only the
// second service changed, the batch holds a single call with ServicioId2.
bool frmServiciosHorasKmPactadosSeleccionar::Grabar()
{
    ClsAplicacion& app = *Aplicacion();
    LoteLlamadas lote;
    const auto agregar = [&](const Servicio& s, int id) {
        lote << Llamada(QStringLiteral("dbo.Servicios_ModificarHorasKmPactados2"))
                    .Entero(id)
                    .Texto(s.txtHorasDespues->text())
                    .Texto(s.txtKmDespues->text())
                    .Texto(app.Usuario.trimmed());
    };
    if (Cambio(Uno))
        agregar(Uno, ServicioID);
    if (Doble && Cambio(Dos))
        agregar(Dos, ServicioId2);
    // A refused save (shown already) says nothing of success and keeps the window.
    if (!lote.Vacio() && app.EjecutarSQL(lote) == -1)
        return false;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Se asignaron los nuevos valores de Horas/Km Pactados"));
    return true;
}

void frmServiciosHorasKmPactadosSeleccionar::Aceptar()
{
    // Answering no, or a save that fails, falls through to the return and leaves the window open
    // with the picks intact.
    if (HayCambios()) {
        if (Plataforma::MsgBox(QStringLiteral("Desea guardar las nuevas asignaciones de Horas/ Km pactados?"),
                               vb::vbYesNo | vb::vbQuestion, QStringLiteral("Atencion"), this)
                == vb::vbYes
            && Grabar())
            CerrarGuardado();
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("No hay modificaciones para guardar. Desea salir?"), vb::vbYesNo | vb::vbQuestion,
                           QStringLiteral("Atencion"), this)
        == vb::vbYes)
        close();
}

// Takes the ordinary close, to which the question set in the constructor for leaving with changes
// belongs.
void frmServiciosHorasKmPactadosSeleccionar::Cancelar() { close(); }

ZOLM_VENTANA(frmServiciosHorasKmPactadosSeleccionar)

#include "moc_frmServiciosHorasKmPactadosSeleccionar.cpp"
