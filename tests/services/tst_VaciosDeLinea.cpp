// Empty positioning runs: the arrival from the departure and the journey's
// minutes (across midnight), the minutes from two typed instants, the
// fourteen checks before creating in their order, and a run created on the
// demo database that the board then finds.
#include "Pruebas.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "HerramientasDePrueba.h"
#include "TableroDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "services/herramientas/frmServiciosVaciosL.h"

namespace {

using HerramientasDePrueba::Llamador;

void Elegir(CuadroCombo* lista, const QString& codigo)
{
    const int i = lista->findText(codigo, Qt::MatchStartsWith);
    QVERIFY2(i >= 0, qPrintable(lista->objectName() + " no tiene " + codigo));
    lista->setCurrentIndex(i);
}

std::unique_ptr<Ventana> VacioDeLinea(Llamador& tablero, const QDate& dia)
{
    auto v = RegistroVentanas::Crear("frmServiciosVaciosL", &tablero);
    v->Fijar("Empresa", "ZOL").Fijar("FechaOrigen", dia.toString("dd/MM/yyyy"));
    return v;
}

// How far a case fills the window before Aceptar: every check before its
// own passes, its own fails.
enum class Hasta {
    Origen, Destino, FechaOrigen, FechaDestino, HoraOrigen, HoraDestino, Plano, SinCalidad, ConCalidades,
    MismaParada, LlegadaAntes, Ruta, SinCodigo, CodigoCorto, CodigoConBlanco
};

void Llenar(frmServiciosVaciosL& v, Hasta hasta, const QDate& dia)
{
    const auto antes = [hasta](Hasta paso) { return int(paso) < int(hasta); };
    if (antes(Hasta::Origen))
        Elegir(v.cmbOrigen, "101");
    if (antes(Hasta::Destino))
        Elegir(v.cmbDestino, hasta == Hasta::MismaParada ? "101" : "137");
    if (hasta == Hasta::FechaOrigen)
        v.fpFechaOrigen->SetFecha(QDate());
    if (hasta == Hasta::FechaDestino)
        v.fpFechaDestino->SetFecha(QDate());
    if (antes(Hasta::HoraOrigen))
        v.fpHoraOrigen->SetValue("23:00");
    if (antes(Hasta::HoraDestino)) {
        v.fpFechaDestino->SetFecha(hasta == Hasta::LlegadaAntes ? dia : dia.addDays(1));
        v.fpHoraDestino->SetValue("01:30");
    }
    if (antes(Hasta::Plano))
        Elegir(v.cmbPlanoMicro, hasta == Hasta::ConCalidades ? "1 " : "2 ");
    if (antes(Hasta::SinCalidad))
        Elegir(v.cmbCalidades, "CS");
    if (antes(Hasta::Ruta))
        Elegir(v.cmbRuta, "40");
    if (hasta == Hasta::CodigoCorto)
        v.txtCodigoRecorrido->setText("9A");
    if (hasta == Hasta::CodigoConBlanco)
        v.txtCodigoRecorrido->setText("9 A");
}

} // namespace

class PruebaVaciosDeLinea : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laLlegadaPasaLaMedianoche()
    {
        const QDateTime salida(QDate(2026, 12, 17), QTime(23, 0));
        QCOMPARE(frmServiciosVaciosL::Llegada(salida, 150), QDateTime(QDate(2026, 12, 18), QTime(1, 30)));
        QCOMPARE(frmServiciosVaciosL::Llegada(salida, 0), salida);
    }

    void losChequeosEnSuOrden_data()
    {
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        const auto fila = [](const char* nombre, Hasta h, const char* mensaje, const char* foco) {
            QTest::newRow(nombre) << int(h) << QString::fromUtf8(mensaje) << QString::fromLatin1(foco);
        };
        fila("1 origen", Hasta::Origen, "Debe seleccionar un origen válido", "cmbOrigen");
        fila("2 destino", Hasta::Destino, "Debe seleccionar un destino válido", "cmbDestino");
        fila("3 fecha de salida", Hasta::FechaOrigen, "Debe ingresar una fecha de origen válida", "fpFechaOrigen");
        fila("4 fecha de llegada", Hasta::FechaDestino, "Debe ingresar una fecha de destino válida", "fpFechaDestino");
        fila("5 hora de salida", Hasta::HoraOrigen, "Debe ingresar una hora de origen válida", "fpHoraOrigen");
        fila("6 hora de llegada", Hasta::HoraDestino, "Debe ingresar una hora de destino válida", "fpHoraDestino");
        fila("7 plano", Hasta::Plano, "Debe seleccionar un plano de micro válido", "cmbPlanoMicro");
        fila("8 sin calidad", Hasta::SinCalidad, "Debe ingresar una calidad válida", "cmbCalidades");
        fila("8 plano con calidades", Hasta::ConCalidades,
             "La distribución seleccionada ya tiene calidades asociadas.\rPor favor, cambie la distribución o no asigne "
             "calidad a la unidad.",
             "cmbCalidades");
        fila("9 misma parada", Hasta::MismaParada, "La parada de origen no puede ser igual a la parada destino", "cmbOrigen");
        fila("10 llegada antes", Hasta::LlegadaAntes, "La fecha y hora de origen debe ser menor que la fecha y hora destino",
             "fpFechaOrigen");
        fila("11 ruta", Hasta::Ruta, "Debe seleccionar una ruta válida", "cmbRuta");
        fila("12 sin código", Hasta::SinCodigo, "Debe ingresar el código del recorrido a crear", "txtCodigoRecorrido");
        fila("13 código corto", Hasta::CodigoCorto, "El código de recorrido debe tener 3 caracteres", "txtCodigoRecorrido");
        fila("14 código con blanco", Hasta::CodigoConBlanco, "El código de recorrido no puede contener espacios en blanco",
             "txtCodigoRecorrido");
    }
    void losChequeosEnSuOrden()
    {
        QFETCH(int, hasta);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        SesionTablero s;
        const QDate dia = RelojSistema::Hoy();
        Llamador tablero;
        auto v = VacioDeLinea(tablero, dia);
        auto* w = static_cast<frmServiciosVaciosL*>(v.get());
        QString enfocado;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [w, hasta, dia, &enfocado](QWidget*) {
            Llenar(*w, Hasta(hasta), dia);
            Pruebas::LimpiarGanchos();
            w->cmdAceptar->click();
            QWidget* f = QApplication::focusWidget();
            while (f && f->objectName().isEmpty())
                f = f->parentWidget();
            enfocado = f ? f->objectName() : QString();
        });
        QVERIFY(abierta);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        if (QApplication::focusWidget())
            QCOMPARE(enfocado, foco);
        QVERIFY(!tablero.Exito.isValid());
    }

    void losMinutosDeDosInstantesTecleados()
    {
        SesionTablero s;
        const QDate dia = RelojSistema::Hoy();
        Llamador tablero;
        auto v = VacioDeLinea(tablero, dia);
        auto* w = static_cast<frmServiciosVaciosL*>(v.get());
        QVERIFY(v->Cargar());
        w->fpHoraOrigen->SetValue("23:00");
        w->fpFechaDestino->SetFecha(dia.addDays(1));
        w->fpHoraDestino->SetValue("01:30");
        QCOMPARE(w->lblMinutos->text(), "150");
        QVERIFY(!w->fraNuevoRecorrido->isHidden());
    }

    void unVacioCreadoApareceEnElTablero()
    {
        SesionTablero s;
        const QDate dia = RelojSistema::Hoy().addDays(3);
        Llamador tablero;
        auto v = VacioDeLinea(tablero, dia);
        auto* w = static_cast<frmServiciosVaciosL*>(v.get());
        QStringList vistos;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [w, &vistos](QWidget*) {
            Elegir(w->cmbOrigen, "101");
            Elegir(w->cmbDestino, "125");
            w->fpHoraOrigen->SetValue("23:00");
            Elegir(w->cmbRuta, "01");
            Elegir(w->cmbRecorrido, "101");
            Elegir(w->cmbLinea, "L010");
            Elegir(w->cmbPlanoMicro, "2 ");
            Elegir(w->cmbCalidades, "CS");
            vistos = {w->lblKilometros->text(), w->lblMinutos->text(), w->fpFechaDestino->text(), w->fpHoraDestino->text(),
                      w->fraNuevoRecorrido->isHidden() ? "sin recorrido nuevo" : "recorrido nuevo"};
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            w->cmdAceptar->click();
        });
        QVERIFY2(!abierta, qPrintable(Pruebas::TextosMostrados().join('\n')));
        // The journey's minutes from 23:00 give the arrival.
        const int minutos = s.Valor("SELECT max(MinutosLlegada) FROM RecorridosHorarios WHERE Recorrido = 101").toInt();
        const QDateTime llegada = frmServiciosVaciosL::Llegada(QDateTime(dia, QTime(23, 0)), minutos);
        QCOMPARE(vistos.mid(1), QStringList({QLocale(QLocale::English).toString(minutos), llegada.toString("dd/MM/yyyy"),
                                             llegada.toString("HH:mm"), "sin recorrido nuevo"}));
        QVERIFY(vistos[0].toDouble() > 0 || vistos[0].contains(','));
        const QString aviso = Pruebas::TextosMostrados().last();
        QVERIFY2(aviso.startsWith("Se ha creado el servicio vacío de línea con código: "), qPrintable(aviso));
        const QString codigo = aviso.section(": ", 1).trimmed();
        QCOMPARE(tablero.Exito, QVariant(true));
        QCOMPARE(s.Valor("SELECT Estado || ' ' || strftime('%H:%M', Fecha) || ' ' || Recorrido FROM Servicios "
                         "WHERE Empresa = 'ZOL' AND Servicio = '" + codigo + "' AND date(Fecha) = '" +
                         dia.toString("yyyy-MM-dd") + "'"),
                 "VL 23:00 101");
        auto t = s.Tablero();
        BuscarServicioTablero(*t, codigo, dia);
        QVERIFY2(CodigosTablero(*t).contains(codigo), qPrintable(CodigosTablero(*t).join(',')));
    }
};
ZOLM_PRUEBA(PruebaVaciosDeLinea)
#include "tst_VaciosDeLinea.moc"
