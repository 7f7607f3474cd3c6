# argwright.m4: finding argwright from a configure script.
#
# ARGWRIGHT_PROG([MINIMUM-VERSION])
# ---------------------------------
# Looks for argwright on the PATH (or takes the ARGWRIGHT variable the user
# sets) and, when MINIMUM-VERSION is given, checks that `argwright
# --version' reports that version or a later one.  ARGWRIGHT is substituted.
# When no suitable argwright is there, configure still succeeds with a
# warning and ARGWRIGHT runs argwright through automake's `missing' script:
# a build from a tarball that ships the generated parsers does not need
# argwright, and one that must write them again stops saying that
# argwright is missing.  For an argwright that is too old the name given to
# `missing' is `argwright-MINIMUM-VERSION-or-later', which it cannot find,
# so that the old one is not run.
AC_DEFUN([ARGWRIGHT_PROG],
[m4_ifdef([AM_MISSING_HAS_RUN], [AC_REQUIRE([AM_MISSING_HAS_RUN])])dnl
AC_ARG_VAR([ARGWRIGHT], [the argwright command])dnl
AC_PATH_PROG([ARGWRIGHT], [argwright])
argwright_problem=
if test -z "$ARGWRIGHT"; then
  argwright_problem="argwright was not found"
  argwright_missing=argwright
m4_ifval([$1], [else
  AC_MSG_CHECKING([whether argwright is version $1 or later])
  dnl The version is the last word of the first line.
  argwright_version=`$ARGWRIGHT --version 2>/dev/null | sed -n '1s/^.* //p'`
  AS_VERSION_COMPARE([$argwright_version], [$1],
    [argwright_problem="$ARGWRIGHT is version $argwright_version, older than $1"
     argwright_missing=argwright-$1-or-later])
  AS_IF([test -z "$argwright_problem"],
    [AC_MSG_RESULT([yes, $argwright_version])],
    [AC_MSG_RESULT([no, $argwright_version])])
])dnl
fi
if test -n "$argwright_problem"; then
  AC_MSG_WARN([$argwright_problem: the generated command-line parsers that come with the package are used as they are; writing them again needs argwright[]m4_ifval([$1], [ $1 or later])])
  ARGWRIGHT="${am_missing_run}$argwright_missing"
fi
AC_SUBST([ARGWRIGHT])dnl
])
