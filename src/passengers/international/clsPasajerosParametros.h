#pragma once
// A company's rules for the identity data of international passengers: which
// fields are required, whether surnames and names go in capitals, and the
// mask of the document number. Every flag is 0 and the mask empty until a
// loader runs. The saves send a rules editor's grids in one batch and answer
// whether the server took every part of it, after telling the user.

#include <QString>

class ClsAplicacion;
class LoteLlamadas;
class vaSpread;

class clsPasajerosParametros {
public:
    explicit clsPasajerosParametros(ClsAplicacion* app) : m_app(app) {}

    int ApellidoMayus = 0, NombreMayus = 0, TipoDocumento = 0, NroDocumento = 0, Nombres = 0, Apellidos = 0, FechaNacimiento = 0,
        EstadoCivil = 0, Telefono = 0, Sexo = 0, Nacionalidad = 0, Email = 0;
    QString FormatoDocumento;

    // The selectable masks, each followed by a TAB.
    static QString FormatosDocumentos();
    // The number written to the mask.
    QString ConvertirNroDocumento(const QString& numero) const;
    // The company's rules for a kind of service and of operation.
    void CargarParametros2(const QString& empresa, const QString& tipoServicio, const QString& tipoOperacion);
    // Every company's rules, the required flags read from the older column.
    void CargarParametros();

    // The rules grid (columns "ParametrosModeloId", "Obligatorio", "Formato",
    // "Mayúsculas") as every company's international sale rules.
    bool Grabar(const vaSpread* reglas);
    // The rules grid (columns "ModeloId", "ObligatorioVenta",
    // "ObligatorioReserva", "Formato", "Mayúsculas") as the sale and booking
    // rules of a kind of service of each company ticked in the companies
    // grid (column 1 "1", the company in column 2).
    bool Grabar2(const vaSpread* reglas, const QString& tipoServicio, const vaSpread* empresas);
    // As Grabar2, and the sale columns grid (column 1 shown "0"/"1", 2 the
    // field, 3 its place) as those companies' sale columns.
    bool Grabar3(const vaSpread* reglas, const QString& tipoServicio, const vaSpread* empresas, const vaSpread* columnasVenta);

private:
    void Leer(const char* columnaObligatorio);
    bool Enviar(const LoteLlamadas& lote);
    ClsAplicacion* m_app;
};
