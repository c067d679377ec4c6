// A ticket boarded at the door is a passenger of the service's lists for the
// road authorities: the province's list names it by number and seat, the
// regulator's by the passenger's document and name; both hold the service's
// tickets in force and no other.
#include "Pruebas.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include "EmbarquesDePrueba.h"
#include "Usuario.h"
#include "passengers/boarding/frmBoletosEmbarcadosDif2.h"
#include "passengers/regulator/frmListadoPasajerosCNRT.h"
#include "passengers/regulator/frmListasPasajerosPBA_Exportar.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpLongInteger.h"

namespace {

using C = frmBoletosEmbarcados::C;

// A board search holding the service; its key.
QString Busqueda(const SesionEmbarque& s, const QString& id)
{
    // The key is read back as the highest Conexion, so it is the new row's only while nothing else
    // inserts a search in between. It stays text because it is spliced into SQL here and by the
    // callers.
    s.Sql("INSERT INTO ServiciosGrillaBusquedas (Alta, Agencia) VALUES (" + Pruebas::AhoraSql() + ", 'RET001')");
    const QString clave = s.Valor("SELECT max(Conexion) FROM ServiciosGrillaBusquedas");
    s.Sql("INSERT INTO ServiciosGrillaTmp (Conexion, ServicioId) VALUES (" + clave + ", " + id + ")");
    return clave;
}

// The lines of the one file an export wrote into the folder.
QStringList LineasDelArchivo(const QTemporaryDir& carpeta)
{
    // A folder with no file, or with more than one, gives an empty list, which makes the caller's
    // checks fail.
    const QStringList archivos = QDir(carpeta.path()).entryList(QDir::Files);
    if (archivos.size() != 1)
        return {};
    // Splitting on CRLF leaves an empty last element when the file ends with a line break; readers
    // of the list have to allow for it.
    return QString::fromLatin1(Pruebas::LeerArchivo(carpeta.filePath(archivos.first()))).split(QStringLiteral("\r\n"));
}

} // namespace

// One scenario on one session: board a ticket through the form, then export both lists from the
// same search and compare each file with the database.
class PruebaEmbarqueYListas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elBoletoEmbarcadoEsElPasajeroDeLasListas()
    {
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        QVERIFY2(!servicio.Id.isEmpty(), "la demo no tiene la lista de embarcados de ayer");
        const QString id = servicio.Id;
        // The clock is moved to one hour after departure before the form is opened.
        RelojSistema::AjustarA(s.Salida(servicio).addSecs(3600));
        // The ticket must be sold, in force and not yet boarded, so that the row counted after
        // saving can only come from this boarding. With no candidate, min() yields NULL, which the
        // check below expects as empty text.
        const QString boleto = s.Valor(
            "SELECT min(b.Boleto) FROM Boletos b JOIN BoletosPasajeros p ON p.Empresa = b.Empresa AND p.Boleto = b.Boleto "
            "WHERE b.ServicioId = " + id + " AND b.Vendido = 1 AND b.Anulado = 0 AND b.Devuelto = 0 AND p.EsAbono = 0 "
            "AND NOT EXISTS (SELECT 1 FROM BoletosEmbarcados e WHERE e.EsAbono = 0 AND e.Empresa = b.Empresa "
            "AND e.Boleto = b.Boleto)");
        QVERIFY2(!boleto.isEmpty(), "la demo no tiene un boleto vendido sin embarcar en el servicio de la lista");

        // Boarded at the door and saved.
        auto v = s.Abrir(servicio);
        QVERIFY(Usuario::Mostrar(v.get()));
        QVERIFY(Usuario::EscribirSobre(v->fpBoleto, boleto));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        const int fila = FilaDeBoleto(*v, boleto);
        QVERIFY(fila > 0);
        QVERIFY(v->FilaEmbarcada(fila));
        // Kept as text because it is compared with the exported field; toInt() gives 0 for
        // anything not numeric, so the next check rejects it.
        const QString butaca = v->Texto(fila, C::Butaca).trimmed();
        QVERIFY(butaca.toInt() > 0);
        Pruebas::LimpiarGanchos();
        // Scripted before cmdAceptar is pressed, since the dialog comes up during the save and has
        // to be answered there.
        Plataforma::GanchoModal::Guionar("frmBoletosEmbarcadosDif2", [](QWidget* w) {
            QVERIFY(Usuario::Pulsar(static_cast<frmBoletosEmbarcadosDif2*>(w)->cmdVolver));
        });
        QVERIFY(Usuario::Pulsar(v->cmdAceptar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Se han grabado con éxito"});
        QCOMPARE(s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + id + " AND Boleto = " + boleto), "1");
        v.reset();

        // The passenger of that ticket, and the service's tickets in force (a void one on the demo list among the rest).
        const QString pasajero = "FROM BoletosPasajeros WHERE Empresa = 'ZOL' AND Boleto = " + boleto;
        const QString apellido = s.Valor("SELECT Apellido " + pasajero), nombre = s.Valor("SELECT Nombre " + pasajero);
        const QString documento = s.Valor("SELECT NumDocumento " + pasajero);
        QVERIFY(!apellido.isEmpty() && !nombre.isEmpty() && !documento.isEmpty());
        // A tail without its SELECT, so that each list can put its own aggregate in front and add
        // conditions behind. It leaves EsAbono open: the province's check narrows it, the
        // regulator's does not.
        const QString enVigor = "FROM Boletos b JOIN BoletosPasajeros p ON p.Empresa = b.Empresa AND p.Boleto = b.Boleto "
                                "WHERE b.ServicioId = " + id + " AND b.Anulado = 0 AND b.Devuelto = 0";
        // Without a void or returned ticket in the service, the comparisons below could not show
        // that such tickets are left out.
        QVERIFY2(s.Valor("SELECT count(*) FROM Boletos WHERE ServicioId = " + id + " AND (Anulado = 1 OR Devuelto = 1)")
                     != "0",
                 "la demo no tiene un boleto anulado o devuelto en el servicio de la lista");
        const QString clave = Busqueda(s, id);

        // The province's list: the ticket by its number, with its seat and its passenger's name.
        QTemporaryDir provincia;
        {
            frmListasPasajerosPBA_Exportar w;
            w.Conexion = clave;
            QVERIFY(w.Design());
            QVERIFY(w.Cargar());
            QVERIFY(Usuario::Mostrar(&w));
            QVERIFY(Usuario::Pulsar(w.chkExportaTodos));
            QVERIFY(Usuario::EscribirSobre(w.txtCarpetaDestino, provincia.path() + u'/'));
            QVERIFY(Usuario::Pulsar(w.cmdExportar));
        }
        Pruebas::LimpiarGanchos();
        const QStringList lineas = LineasDelArchivo(provincia);
        // Anchored at the start and closed by the separator: 123 matches neither 1234;... nor a
        // 123 in a later field.
        const QStringList delBoleto = lineas.filter(QRegularExpression(u'^' + boleto + u';'));
        QCOMPARE(delBoleto.size(), 1);
        // Fields count from zero, so 1 to 3 of "123;7;surname;name" are "7;surname;name".
        QCOMPARE(delBoleto.first().section(u';', 1, 3), butaca + u';' + apellido + u';' + nombre);
        // A set ignores the order of the lines but also hides repeats; only the boarded ticket is
        // checked above for appearing once.
        QSet<QString> numeros;
        for (const QString& linea : lineas)
            if (!linea.isEmpty())
                numeros << linea.section(u';', 0, 0);
        const QStringList esperados = s.Valor("SELECT group_concat(b.Boleto, ',') " + enVigor + " AND p.EsAbono = 0")
                                          .split(u',');
        QCOMPARE(numeros, QSet<QString>(esperados.begin(), esperados.end()));

        // The regulator's list: that passenger, one line per ticket in force.
        QTemporaryDir regulador;
        {
            frmListadoPasajerosCNRT w;
            w.Empresa = QStringLiteral("ZOL Zolm Bus");
            w.Conexion = clave.toLongLong();
            QVERIFY(w.Cargar());
            QVERIFY(Usuario::Mostrar(&w));
            QVERIFY(Usuario::Pulsar(w.chkExportaTodos));
            QVERIFY(Usuario::EscribirSobre(w.txtCarpetaSalida, regulador.path() + u'/'));
            QVERIFY(Usuario::Pulsar(w.cmdExportar));
        }
        Pruebas::LimpiarGanchos();
        const QStringList archivo = LineasDelArchivo(regulador);
        const qsizetype desde = archivo.indexOf(QStringLiteral("pasajeros_ini")) + 2;
        const qsizetype hasta = archivo.indexOf(QStringLiteral("pasajeros_fin"));
        QVERIFY(desde >= 2 && hasta >= desde);
        const QStringList pasajeros = archivo.mid(desde, hasta - desde);
        // The outer separators make the document and surname match as whole fields. Here the name
        // precedes the surname, the reverse of the province's file.
        QVERIFY2(!pasajeros.filter(u';' + documento + u';' + nombre + u';' + apellido + u';').isEmpty(),
                 qPrintable(pasajeros.join(u'\n')));
        // Counts lines, not distinct passengers, so a repeated or missing line shows up here.
        QCOMPARE(QString::number(pasajeros.size()), s.Valor("SELECT count(*) " + enVigor));
    }
};

ZOLM_PRUEBA(PruebaEmbarqueYListas)
#include "tst_EmbarqueYListas.moc"
