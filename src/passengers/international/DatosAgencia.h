#pragma once
// The boarding-pass printer of the international lists: the agency's country
// and currencies, the routine parameters of the host, and one passenger
// record per pass, printed to a PDF document that is opened for the user.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// One passenger handed to the printer: its properties in the order they were set.
class PasajeroBoardingPass {
public:
    void Fijar(const QString& nombre, const QVariant& valor);
    QVariant Valor(const QString& nombre) const;
    QString Texto(const QString& nombre) const { return Valor(nombre).toString(); }
    QStringList Nombres() const;

private:
    QList<std::pair<QString, QVariant>> m_propiedades;
};

class DatosAgencia {
public:
    QString Pais, PaisAgencia, PaisAgenciaDescripcion, SimboloMoneda, SimboloMonedaCombinacion;

    // Whether passes can be printed for a country text ("ARG Argentina"):
    // Argentina, Brazil, Chile and Uruguay.
    static bool ValidarPais2(const QString& pais);

    void RutinasParametrosLimpiar() { m_parametros.clear(); }
    void RutinasParametrosAgregar(const QString& codigo, const QString& descripcion, double valor);
    double ParametroRutina(const QString& codigo, double predeterminado) const;

    void LimpiarBoletos() { m_boletos.clear(); }
    void AgregarBoleto(const PasajeroBoardingPass& pasajero) { m_boletos << pasajero; }
    const QList<PasajeroBoardingPass>& Boletos() const { return m_boletos; }
    // Writes one pass per listed passenger and opens the document; false
    // when it cannot be written.
    bool ImprimirBoardingPass();

    // Where the document goes; tests set it and keep it closed.
    static inline QString ArchivoSalida;
    static inline bool AbrirAlTerminar = true;

private:
    struct Parametro {
        QString codigo, descripcion;
        double valor = 0;
    };
    QList<Parametro> m_parametros;
    QList<PasajeroBoardingPass> m_boletos;
};
