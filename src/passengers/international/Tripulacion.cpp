/*
 * Handles the four crew members of a manifest header: their combo lists, stored values, field
 * layout and entry/exit cards. Members are numbered 0 to 3, three drivers and then the auxiliary,
 * and the name tables and loops rely on that order. For the cards, ImprimirTarjetas shows the
 * options window, has the caller count the complete members, asks for confirmation and calls the
 * caller's run once per chosen country that has a layout. CorridaTarjetas does the work of one
 * such run, and Tarjeta builds the record of one member.
 */
#include "Tripulacion.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

QWidget* CamposTripulante::Campo(int item) const
{
    switch (item) {
    case 0: return Nombre;
    case 1: return TipoDoc;
    case 2: return Doc;
    case 3: return Nacimiento;
    // Any item outside 0 to 3 ends up here, so a wrong number yields the sex field and not a null
    // pointer.
    default: return Sexo;
    }
}

// The control is asked whether it is empty first, so whatever it displays while empty never passes
// for a date.
QString CamposTripulante::FechaNacimiento() const { return Nacimiento->Vacio() ? QString() : Nacimiento->text().trimmed(); }

QString CamposTripulante::Item(int item) const
{
    // The date is taken out first because the code below knows only combos and line edits.
    if (item == 3)
        return FechaNacimiento();
    const QWidget* w = Campo(item);
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText().trimmed();
    // Only name and document number get this far. The cast is unchecked, so both controls must
    // derive from QLineEdit.
    return static_cast<const QLineEdit*>(w)->text().trimmed();
}

namespace Tripulacion {

QString Falta(int item, int miembro)
{
    // Both tables are indexed without a check: item must be 0 to 4 and miembro 0 to 3. Falta(2, 0)
    // gives "Ingrese Número Documento del Conductor 1"; the accent is why the texts are read as
    // UTF-8.
    static const char* const kFaltas[] = {"Ingrese Nombre", "Ingrese Tipo Documento", "Ingrese Número Documento",
                                          "Ingrese Fecha Nacimiento", "Ingrese Sexo"};
    static const char* const kSufijos[] = {" del Conductor 1", " del Conductor 2", " del Conductor 3", " del Auxiliar"};
    return QString::fromUtf8(kFaltas[item]) + QString::fromUtf8(kSufijos[miembro]);
}

void CopiarLista(const CuadroCombo* origen, CuadroCombo* destino)
{
    // The target is emptied before the source is read, so the two must be different combos. Only
    // the texts are copied, not any data attached to the items.
    destino->clear();
    for (int i = 0; i < origen->count(); ++i)
        destino->addItem(origen->itemText(i));
    // Qt selects the first item added to an empty combo; this undoes it.
    destino->setCurrentIndex(-1);
}

void CopiarListas(const Miembros& miembros)
{
    // The first member's document types and nationalities must already be loaded, as they are the
    // source for everyone else.
    for (int i = 1; i < 4; ++i)
        CopiarLista(miembros[0].TipoDoc, miembros[i].TipoDoc);
    for (int i = 1; i < 4; ++i)
        CopiarLista(miembros[0].Nacionalidad, miembros[i].Nacionalidad);
    // This loop starts at 0 because the first member's own residence list is also filled from the
    // nationalities.
    for (int i = 0; i < 4; ++i)
        CopiarLista(miembros[0].Nacionalidad, miembros[i].PaisResidencia);
    CuadroCombo* sexo = miembros[0].Sexo;
    sexo->clear();
    // Each text begins with its one-letter code: Cargar finds the item by that beginning and
    // Tarjeta prints only that letter.
    sexo->addItems({QStringLiteral("M Masculino"), QStringLiteral("F Femenino")});
    sexo->setCurrentIndex(-1);
    for (int i = 1; i < 4; ++i)
        CopiarLista(sexo, miembros[i].Sexo);
}

void Cargar(const CamposTripulante& campos, int miembro, const std::function<QString(const QString&)>& campo,
            bool recortarDocumento)
{
    // Column names are a prefix plus the member's suffix: member 0 reads "Conductor1" and
    // "FechaNacC1", member 3 "Auxiliar" and "FechaNacAux".
    static const char* const kNombres[] = {"Conductor1", "Conductor2", "Conductor3", "Auxiliar"};
    static const char* const kSufijos[] = {"C1", "C2", "C3", "Aux"};
    const QString s = QString::fromLatin1(kSufijos[miembro]);
    campos.Nombre->setText(campo(QString::fromLatin1(kNombres[miembro])));
    const QString nacimiento = campo(QStringLiteral("FechaNac") + s).trimmed();
    campos.Nacimiento->SetValue(nacimiento == QLatin1String("01/01/1900") ? QString() : nacimiento);
    // The text is written into the edit part and not looked up, so a stored value that is not in
    // the list still shows.
    campos.TipoDoc->setEditText(campo(QStringLiteral("TipoDoc") + s).trimmed());
    const QString documento = campo(QStringLiteral("Documento") + s);
    campos.Doc->setText(recortarDocumento ? documento.trimmed() : documento);
    campos.Nacionalidad->setEditText(campo(QStringLiteral("Nacionalidad") + s).trimmed());
    campos.PaisResidencia->setEditText(campo(QStringLiteral("PaisResidencia") + s).trimmed());
    // An empty stored sex selects nothing.
    const QString sexo = campo(QStringLiteral("Sexo") + s).trimmed();
    // Every text starts with an empty one, so without this test a blank value would pick index 0,
    // "M Masculino". A stored "F" picks index 1.
    if (!sexo.isEmpty())
        for (int k = 0; k < campos.Sexo->count(); ++k)
            if (campos.Sexo->itemText(k).startsWith(sexo)) {
                campos.Sexo->setCurrentIndex(k);
                break;
            }
}

void ImprimirTarjetas(Ventana* ventana, const Cabecera& cabecera, const std::function<int()>& validar,
              const std::function<void(TarjetaMigratoria&, const QString& formato, bool ultima)>& corrida)
{
    // Code and name are joined as in "AR Argentina"; an origin without cards ends here, before any
    // window is shown.
    const QString origen = cabecera.CodigoOrigen + u' ' + cabecera.PaisOrigen;
    if (!TarjetaMigratoria::ValidarPais(origen.trimmed()))
        return;
    TarjetaMigratoria tarjetas;
    tarjetas.Pais = origen;
    std::unique_ptr<Ventana> opciones = RegistroVentanas::Crear("frmServiciosPasajerosIntConfig", ventana);
    if (!opciones)
        return;
    // Values go in and come back by name, because the window is known here only as a Ventana;
    // these names must match the ones read further down.
    opciones->Fijar("Empresa", cabecera.Empresa)
        .Fijar("Servicio", cabecera.Servicio)
        .Fijar("Fecha", cabecera.Fecha)
        .Fijar("CabeceraOrigen", cabecera.CodigoOrigen)
        .Fijar("CabeceraDestino", cabecera.CodigoDestino)
        .Fijar("Opcion1PaisCodigo", cabecera.Opcion1Pais)
        .Fijar("Opcion2PaisCodigo", cabecera.Opcion2Pais)
        .Fijar("ImprimeTarjetaOpc1", true)
        .Fijar("ImprimeTarjetaOpc2", TarjetaMigratoria::SegundaTarjetaPredeterminada(cabecera.CodigoOrigen, cabecera.CodigoDestino));
    opciones->Design();
    Plataforma::MostrarModal(opciones.get());
    // Every way out from here on goes through fin, which unloads the window. It stays alive until
    // then because the choices are read from it after it has been shown.
    const auto fin = [&opciones] { opciones->Descargar(); };
    // Any result but 6 ends the print, including one that is not a number, which toInt turns into
    // 0.
    if (opciones->Leer("Result").toInt() != 6)
        return fin();
    const int n = validar();
    if (n <= 0)
        return fin();
    const bool opc1 = opciones->Leer("ImprimeTarjetaOpc1").toBool(), opc2 = opciones->Leer("ImprimeTarjetaOpc2").toBool();
    const QString pais1 = opciones->Leer("Opcion1PaisCodigo").toString(), modelo1 = opciones->Leer("Opcion1Modelo").toString();
    const QString pais2 = opciones->Leer("Opcion2PaisCodigo").toString(), modelo2 = opciones->Leer("Opcion2Modelo").toString();
    if (Plataforma::MsgBox(TarjetaMigratoria::Confirmacion(n, opc1, opc2, pais1, modelo1, pais2, modelo2), vb::vbOKCancel + vb::vbInformation,
                           QStringLiteral("Zolm - Tráfico"), ventana)
        != vb::vbOK)
        return fin();
    // The second layout is worked out before the first run, which must know whether another
    // follows. With AR and then BR model 2, the first run gets "4" and false, the second "3" and
    // true, and both land in one document. If the second country has no layout, the first run is
    // the last and writes the document itself.
    const QString formato2 = opc2 ? TarjetaMigratoria::Formato(pais2, modelo2) : QString();
    if (opc1) {
        tarjetas.Pais = pais1;
        tarjetas.TarjetaESModelo = modelo1;
        const QString formato = TarjetaMigratoria::Formato(pais1, modelo1);
        if (!formato.isEmpty())
            corrida(tarjetas, formato, formato2.isEmpty());
    }
    if (!formato2.isEmpty()) {
        tarjetas.Pais = pais2;
        tarjetas.TarjetaESModelo = modelo2;
        corrida(tarjetas, formato2, true);
    }
    fin();
}

int CorridaTarjetas(TarjetaMigratoria& tarjetas, const int estado[4], const std::function<RegistroTarjeta(int miembro)>& registro,
            const QString& formato, bool ultima)
{
    // The printer object is shared by both runs and keeps its records, so the first country's must
    // go before the second's are added.
    tarjetas.LimpiarBoletos();
    for (int m = 0; m < 4; ++m)
        if (estado[m] == 1)
            tarjetas.AgregarBoleto(registro(m));
    // With no member in state 1 the printer is not called, so no document without cards is
    // created.
    if (tarjetas.Cantidad() > 0)
        tarjetas.ImprimirVisas(formato, ultima);
    return tarjetas.Cantidad();
}

RegistroTarjeta Tarjeta(const CamposTripulante& campos, const QString& tipoDocumento, const QString& empresa,
                         const QString& paisOrigen, const QString& codigoOrigen,
                         const std::function<QString(const QString&)>& codigoInt, bool omitirVacios)
{
    // Only the two-letter code at the start is looked up. With omitirVacios false, even an empty
    // country is passed to codigoInt.
    const auto codigo = [&](const QString& pais) { return omitirVacios && pais.isEmpty() ? QString() : codigoInt(pais.left(2)); };
    RegistroTarjeta r;
    r.ApellidoNombre = campos.Nombre->text();
    r.DocumentoNumero = campos.Doc->text();
    r.TipoDocumento = tipoDocumento;
    r.FechaNacimiento = campos.FechaNacimiento();
    const QString nacionalidad = campos.Nacionalidad->currentText();
    // Skips the two-letter code and its space: "AR Argentina" prints as "Argentina", and a bare
    // "AR" as nothing.
    r.Nacionalidad = nacionalidad.mid(3);
    r.CodigoPaisIntNacionalidad = codigo(nacionalidad);
    r.Sexo = campos.Sexo->currentText().left(1);
    const QString residencia = campos.PaisResidencia->currentText();
    r.PaisResidencia = residencia.mid(3);
    r.CodigoPaisIntPaisResidencia = codigo(residencia);
    r.Empresa = empresa;
    r.PaisDestinoOrigen = paisOrigen;
    // The origin is looked up in every case; omitirVacios does not apply to it.
    r.CodigoPaisDestinoOrigen = codigoInt(codigoOrigen);
    return r;
}

Formulario::Elemento Campos(const std::function<CamposTripulante(int miembro)>& miembro)
{
    namespace F = Formulario;
    QList<QList<F::Elemento>> filas;
    // The first header is blank because it stands over the row labels. Every row below must keep
    // these eight cells in this order.
    filas << QList<F::Elemento>{"", "Nombre", "Tipo Doc.", "Doc.", "Fec Nac", "Sexo", "Nacionalidad", "Pais Res."};
    const char* rotulos[] = {"Conductor 1", "Conductor 2", "Conductor 3", "Auxiliar Abordo"};
    for (int i = 0; i < 4; ++i) {
        const CamposTripulante c = miembro(i);
        filas << QList<F::Elemento>{QString::fromUtf8(rotulos[i]), c.Nombre, c.TipoDoc, c.Doc, c.Nacimiento, c.Sexo, c.Nacionalidad,
                                    c.PaisResidencia};
    }
    return F::Campos(filas);
}

} // namespace Tripulacion
